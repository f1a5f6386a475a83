import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import type { FieldValues, UseFormReturn } from "react-hook-form";
import { keepInSight, layerOf, makeRoom, releaseRoom, roomBoxOf } from "./keyboardPlace";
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

/** What a keyboard types into: the element of a field by its name, the field's text now, and how a new text reaches it. */
export interface KeyboardTarget {
  element: (name: string) => HTMLElement | null;
  text: (name: string) => string;
  write: (name: string, text: string) => void;
}

const ROOT_PADDING_CLASS = "pb-72";
const REFOCUS_DELAY_MS = 10;
/** Told on the document when a keyboard opens, so that any other one open closes: one keyboard at a time. */
const KEYBOARD_OPENS = "quorvel-keyboard-opens";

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
  const target = useMemo<KeyboardTarget>(
    () => ({
      element: fieldElement,
      text: (name) => {
        const watched = form.watch(name as never) as unknown;
        return watched === undefined || watched === null ? "" : String(watched);
      },
      write: (name, text) => form.setValue(name as never, text as never, { shouldValidate: true, shouldDirty: true }),
    }),
    [form],
  );
  return useKeyboardFor(target);
}

/** The keyboard's state for a target: open or closed, the field it types into, and the room it makes. */
export function useKeyboardFor(target: KeyboardTarget): OnScreenKeyboardState {
  const [isKeyboardOpen, setIsKeyboardOpen] = useState(false);
  const [focusedFieldName, setFocusedFieldName] = useState<string>();
  const [currentLayout, setCurrentLayout] = useState<KeyboardLayout>(KeyboardLayout.DEFAULT);
  const [layer, setLayer] = useState<HTMLElement | null>(null);
  const valueFunction = useRef<KeyboardValueFunction | undefined>(undefined);
  const holdsRootRoom = useRef(false);
  const roomBox = useRef<HTMLElement | null>(null);
  const stopKeepingInSight = useRef<() => void>(() => {});
  const self = useRef({});
  // A target finds its element the same way for as long as it lives (a field by its name, an input by its ref).
  const elementOf = useRef(target.element);

  const defaultValue = focusedFieldName ? target.text(focusedFieldName) : "";

  const giveRoomBack = useCallback(() => {
    stopKeepingInSight.current();
    if (holdsRootRoom.current) rootElement()?.classList.remove(ROOT_PADDING_CLASS);
    holdsRootRoom.current = false;
    releaseRoom(roomBox.current);
    roomBox.current = null;
  }, []);

  const focusField = useCallback((name: string, layout: KeyboardLayout = KeyboardLayout.DEFAULT, handleValue?: KeyboardValueFunction) => {
    document.dispatchEvent(new CustomEvent(KEYBOARD_OPENS, { detail: self.current }));
    setIsKeyboardOpen(true);
    setFocusedFieldName(name);
    setCurrentLayout(layout);
    valueFunction.current = handleValue;
    rootElement()?.classList.add(ROOT_PADDING_CLASS);
    holdsRootRoom.current = true;
    const element = elementOf.current(name);
    const fieldLayer = layerOf(element);
    setLayer(fieldLayer);
    // A dialog lies over the page's root: the room under its fields comes from the dialog itself; a
    // field of the page gets it from the box that scrolls it.
    const box = roomBoxOf(element);
    if (roomBox.current !== box) releaseRoom(roomBox.current);
    if (box) makeRoom(box);
    roomBox.current = box;
    stopKeepingInSight.current();
    stopKeepingInSight.current = element ? keepInSight(element) : () => {};
  }, []);

  const closeKeyboard = useCallback(() => {
    setIsKeyboardOpen(false);
    setFocusedFieldName(undefined);
    giveRoomBack();
  }, [giveRoomBack]);

  useEffect(() => {
    const onOpens = (event: Event) => {
      if ((event as CustomEvent).detail !== self.current && holdsRootRoom.current) closeKeyboard();
    };
    document.addEventListener(KEYBOARD_OPENS, onOpens);
    return () => document.removeEventListener(KEYBOARD_OPENS, onOpens);
  }, [closeKeyboard]);
  // A form that ends while its keyboard is open (left by a route, a dialog closed) takes the room with it.
  useEffect(() => giveRoomBack, [giveRoomBack]);

  const handleChange = useCallback(
    (text: string) => {
      if (!focusedFieldName) return;
      target.write(focusedFieldName, valueFunction.current ? valueFunction.current(text) : text);
    },
    [focusedFieldName, target],
  );

  const handleKeyPress = useCallback(() => {
    const name = focusedFieldName;
    if (!name) return;
    setTimeout(() => elementOf.current(name)?.focus(), REFOCUS_DELAY_MS);
  }, [focusedFieldName]);

  return { isKeyboardOpen, focusedFieldName, currentLayout, defaultValue, layer, focusField, closeKeyboard, handleChange, handleKeyPress };
}
