import type { MouseEvent } from "react";

/** Mouse-down handler of wizard buttons: the focus stays in the field being edited. */
export function keepFocusOnMouseDown(event: MouseEvent<HTMLElement>): void {
  event.preventDefault();
}
