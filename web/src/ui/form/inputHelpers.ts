import type { FormEvent, KeyboardEvent, MouseEvent } from "react";

const BLOCKED_NUMBER_KEYS = new Set(["e", "E", "+", "-", ","]);

/** Cancels the keys a number input would otherwise accept but we do not want. */
export function blockNonNumericKeys(event: KeyboardEvent<HTMLElement>): void {
  if (event.ctrlKey || event.metaKey) return;
  if (BLOCKED_NUMBER_KEYS.has(event.key)) event.preventDefault();
}

/** Removes every non-digit from the input's text. */
export function digitsOnlyInput(event: FormEvent<HTMLInputElement | HTMLTextAreaElement>): void {
  const target = event.currentTarget ?? (event.target as HTMLInputElement);
  const digits = target.value.replace(/\D/g, "");
  if (digits !== target.value) target.value = digits;
}

/** Keeps the focus on the field being edited while a button is pressed. */
export function keepFocusOnMouseDown(event: MouseEvent<HTMLElement>): void {
  event.preventDefault();
}

/** Inputs, text areas, selects and editable content. */
export function isEditableElement(element: Element | null | undefined): boolean {
  if (!element) return false;
  const tag = element.tagName;
  if (tag === "INPUT" || tag === "TEXTAREA" || tag === "SELECT") return true;
  const html = element as HTMLElement;
  if (html.isContentEditable) return true;
  const attribute = element.getAttribute("contenteditable");
  return attribute === "" || attribute === "true";
}
