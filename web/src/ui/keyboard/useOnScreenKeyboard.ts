import { useCallback, useEffect, useRef, useState } from "react";
import type { FieldValues, UseFormReturn } from "react-hook-form";
import { frameOf, layerOf, makeRoom, releaseRoom, scrollBoxOf } from "./keyboardPlace";
import { KeyboardLayout } from "./layouts";

export type KeyboardValueFunction = (text: string) => string;

export interface OnScreenKeyboardState {
  isKeyboardOpen: boolean;
  focusedFieldName?: string;
  currentLayout: KeyboardLayout;
  defaultValue: string;
  /** The dialog layer of the focused field, which the panel is drawn in; none for the page's own fields. */
  layer: HTMLElement | null;
  focusField: (name: string, layout?: KeyboardLayout, handleValue?: KeyboardValueFunction) => void;
  closeKeyboard: () => void;
  handleChange: (text: string) => void;
  handleKeyPress: () => void;
}

const ROOT_PADDING_CLASS = "pb-72";
const REFOCUS_DELAY_MS = 10;

function rootElement(): HTMLElement | null {
  return document.getElementById("root");
}

/** The field's own input when there is one, else the first element carrying its name. */
function fieldElement(name: string): HTMLElement | null {
  const named = Array.from(document.getElementsByName(name));
  return named.find((element) => element.matches("input, textarea, select")) ?? named[0] ?? null;
}

/** Connects the on-screen keyboard to one form: which field it types into, and how. */
export function useOnScreenKeyboard<T extends FieldValues>(form: UseFormReturn<T>): OnScreenKeyboardState {
  const [isKeyboardOpen, setIsKeyboardOpen] = useState(false);
  const [focusedFieldName, setFocusedFieldName] = useState<string>();
  const [currentLayout, setCurrentLayout] = useState<KeyboardLayout>(KeyboardLayout.DEFAULT);
  const [layer, setLayer] = useState<HTMLElement | null>(null);
  const valueFunction = useRef<KeyboardValueFunction | undefined>(undefined);
  const roomBox = useRef<HTMLElement | null>(null);

  const watched = focusedFieldName ? form.watch(focusedFieldName as never) : undefined;
  const defaultValue = watched === undefined || watched === null ? "" : String(watched);

  const focusField = useCallback((name: string, layout: KeyboardLayout = KeyboardLayout.DEFAULT, handleValue?: KeyboardValueFunction) => {
    setIsKeyboardOpen(true);
    setFocusedFieldName(name);
    setCurrentLayout(layout);
    valueFunction.current = handleValue;
    rootElement()?.classList.add(ROOT_PADDING_CLASS);
    const element = fieldElement(name);
    const fieldLayer = layerOf(element);
    setLayer(fieldLayer);
    // A dialog scrolls its own body: that box, not the page's root, needs the room under its fields.
    const box = fieldLayer ? scrollBoxOf(element) : null;
    if (roomBox.current !== box) releaseRoom(roomBox.current);
    if (box) makeRoom(box);
    roomBox.current = box;
    if (element) frameOf(element).scrollIntoView?.({ behavior: "smooth", block: "nearest" });
  }, []);

  const giveRoomBack = useCallback(() => {
    rootElement()?.classList.remove(ROOT_PADDING_CLASS);
    releaseRoom(roomBox.current);
    roomBox.current = null;
  }, []);

  const closeKeyboard = useCallback(() => {
    setIsKeyboardOpen(false);
    setFocusedFieldName(undefined);
    giveRoomBack();
  }, [giveRoomBack]);

  // A form left while its keyboard is open (another screen chosen in the side menu) gives the room
  // back too, or every later page would keep 18rem to scroll into under its end.
  useEffect(() => (isKeyboardOpen ? giveRoomBack : undefined), [isKeyboardOpen, giveRoomBack]);

  const handleChange = useCallback(
    (text: string) => {
      if (!focusedFieldName) return;
      const value = valueFunction.current ? valueFunction.current(text) : text;
      form.setValue(focusedFieldName as never, value as never, { shouldValidate: true, shouldDirty: true });
    },
    [focusedFieldName, form],
  );

  const handleKeyPress = useCallback(() => {
    const name = focusedFieldName;
    if (!name) return;
    setTimeout(() => fieldElement(name)?.focus(), REFOCUS_DELAY_MS);
  }, [focusedFieldName]);

  return { isKeyboardOpen, focusedFieldName, currentLayout, defaultValue, layer, focusField, closeKeyboard, handleChange, handleKeyPress };
}
