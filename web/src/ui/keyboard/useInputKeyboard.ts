import { useRef, type RefObject } from "react";
import { layoutForInput, type KeyboardLayout } from "./layouts";
import { insertText, type TypedElement } from "./typeKey";
import { useKeyboardFor, type OnScreenKeyboardState } from "./useOnScreenKeyboard";

/** The one name the keyboard of a lone input knows its input by. */
const INPUT_NAME = "input";

/**
 * The element's own Enter: a line break in a text area; in an input its key handlers, then, as a
 * browser submits implicitly, its form when that has a submit button or no other field.
 */
function pressEnter(element: TypedElement): void {
  if (element instanceof HTMLTextAreaElement) return insertText(element, "\n", "Enter", "insertLineBreak");
  const accepted = element.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", code: "Enter", bubbles: true, cancelable: true }));
  const form = element.form;
  if (!accepted || !form) return;
  if (form.querySelector('[type="submit"]') || form.querySelectorAll('input:not([type="hidden"]), textarea').length === 1) form.requestSubmit();
}

export interface InputKeyboard<E extends TypedElement> {
  keyboard: OnScreenKeyboardState;
  /** For the input: its element, and the tap that opens the keyboard. */
  inputProps: { ref: RefObject<E | null>; onClick: () => void };
  onEnter: () => void;
}

/**
 * The on-screen keyboard of one input that handles its own typing (a list's search bar, a reply
 * box, a birth date), opened by a tap on the input with `layout`, else the one its input's content
 * needs (the digits pad for digits, else the letters). Its keys
 * type into the input as keys do, so the screen sees what it sees when someone types.
 */
export function useInputKeyboard<E extends TypedElement>(layout?: KeyboardLayout): InputKeyboard<E> {
  const ref = useRef<E | null>(null);
  const keyboard = useKeyboardFor(() => ref.current);
  const open = () => {
    if (!ref.current || ref.current.readOnly || ref.current.disabled) return;
    keyboard.focusField(INPUT_NAME, layoutForInput(layout, ref.current.type, ref.current.inputMode));
  };
  const onEnter = () => {
    if (ref.current) pressEnter(ref.current);
  };
  // A tap, not the focus: a dialog that focuses its first input (a search bar) as it opens keeps its footer in sight.
  return { keyboard, inputProps: { ref, onClick: open }, onEnter };
}
