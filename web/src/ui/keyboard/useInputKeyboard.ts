import { useMemo, useRef, useState, type RefObject } from "react";
import { KeyboardLayout } from "./layouts";
import { useKeyboardFor, type OnScreenKeyboardState } from "./useOnScreenKeyboard";

type TypedElement = HTMLInputElement | HTMLTextAreaElement;

/** The one name the keyboard of a lone input keeps its text under. */
const INPUT_NAME = "input";

/** Writes a text into the element as typing does, so the page's own handlers of the element see the change. */
function typeInto(element: TypedElement, text: string): void {
  Object.getOwnPropertyDescriptor(Object.getPrototypeOf(element), "value")?.set?.call(element, text);
  element.dispatchEvent(new Event("input", { bubbles: true }));
}

/**
 * The element's own Enter: a line break in a text area; in an input its key handlers, then, as a
 * browser submits implicitly, its form when that has a submit button or no other field.
 */
function pressEnter(element: TypedElement, write: (text: string) => void, text: string): void {
  if (element instanceof HTMLTextAreaElement) return write(`${text}\n`);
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
 * box, a birth date), opened by a tap on the input with `layout` (letters by default). Its keys
 * type into the input as keys do, so the screen sees what it sees when someone types. `value`: the
 * input's text where the screen holds it; else the keyboard follows what it typed.
 */
export function useInputKeyboard<E extends TypedElement>(value?: string, layout: KeyboardLayout = KeyboardLayout.DEFAULT): InputKeyboard<E> {
  const ref = useRef<E | null>(null);
  const [typed, setTyped] = useState("");
  const text = value ?? typed;
  const target = useMemo(
    () => ({
      element: () => ref.current,
      text: () => text,
      write: (_name: string, next: string) => {
        if (!ref.current) return;
        setTyped(next);
        typeInto(ref.current, next);
      },
    }),
    [text],
  );
  const keyboard = useKeyboardFor(target);
  const open = () => {
    if (!ref.current || ref.current.readOnly || ref.current.disabled) return;
    setTyped(ref.current.value);
    keyboard.focusField(INPUT_NAME, layout);
  };
  const onEnter = () => {
    if (ref.current) pressEnter(ref.current, (next) => target.write(INPUT_NAME, next), ref.current.value);
  };
  // A tap, not the focus: a dialog that focuses its first input (a search bar) as it opens keeps its footer in sight.
  return { keyboard, inputProps: { ref, onClick: open }, onEnter };
}
