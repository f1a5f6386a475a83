import { useCallback } from "react";
import { applyMask, editMasked, type MaskSpec } from "./maskedText";

const setNativeValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")?.set;

/** Writes a text into the input as typing would, so React and the form see the change. */
function writeTyped(input: HTMLInputElement, value: string, caret: number) {
  if (value !== input.value) {
    setNativeValue?.call(input, value);
    input.setSelectionRange(caret, caret);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  } else {
    input.setSelectionRange(caret, caret);
  }
}

/**
 * The typing of a masked input, as a callback ref. Each edit is worked out from the text and the
 * selection of its own `beforeinput` event and written at once, so no key depends on a timer
 * having run since the one before: keys queued behind a busy page land in order. An edit left to
 * the browser is masked again when it arrives.
 */
export function useMaskedTyping({ mask, replacement }: MaskSpec) {
  return useCallback(
    (input: HTMLInputElement | null) => {
      if (!input) return undefined;
      const onBeforeInput = (event: InputEvent) => {
        if (event.isComposing) return;
        const length = input.value.length;
        const data = event.data ?? event.dataTransfer?.getData("text/plain") ?? "";
        const edit = editMasked(input.value, input.selectionStart ?? length, input.selectionEnd ?? length, event.inputType, data, { mask, replacement });
        if (!edit) return;
        event.preventDefault();
        writeTyped(input, edit.value, edit.caret);
      };
      const onInput = () => {
        const masked = applyMask(input.value, mask, replacement);
        if (masked !== input.value) setNativeValue?.call(input, masked);
      };
      input.addEventListener("beforeinput", onBeforeInput);
      input.addEventListener("input", onInput);
      return () => {
        input.removeEventListener("beforeinput", onBeforeInput);
        input.removeEventListener("input", onInput);
      };
    },
    [mask, replacement],
  );
}
