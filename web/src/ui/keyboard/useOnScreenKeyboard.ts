import { useCallback, useEffect, useRef, useState } from "react";
import { keepInSight, layerOf, makeRoom, releaseRoom, roomBoxOf } from "./keyboardPlace";
import { KeyboardLayout } from "./layouts";
import { isOnScreen, isTypable, typeKey } from "./typeKey";

export interface OnScreenKeyboardState {
  isKeyboardOpen: boolean;
  focusedFieldName?: string;
  currentLayout: KeyboardLayout;
  /** Counts the taps that opened a field: each one shows that field's own layout again. */
  opening: number;
  /** The dialog layer of the focused field, which the panel is drawn in; none for the page's own fields. */
  layer: HTMLElement | null;
  focusField: (name: string, layout?: KeyboardLayout) => void;
  closeKeyboard: () => void;
  /** The keyboard's own "Fechar": the person is done with the field, which lets go of the focus (its list of suggestions closes with it). */
  handleCloseKey: () => void;
  /** Types one key into the focused field, as typing does. */
  handleKey: (key: string) => void;
  handleKeyPress: () => void;
}

/** What a keyboard types into: the element of a field, by its name. */
export type KeyboardTarget = (name: string) => HTMLElement | null;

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

/** The on-screen keyboard of one form: it types into the form's fields, each found by its name. */
export function useOnScreenKeyboard(): OnScreenKeyboardState {
  return useKeyboardFor(fieldElement);
}

/** The keyboard's state for a target: open or closed, the field it types into, and the room it makes. */
export function useKeyboardFor(target: KeyboardTarget): OnScreenKeyboardState {
  const [isKeyboardOpen, setIsKeyboardOpen] = useState(false);
  const [focusedFieldName, setFocusedFieldName] = useState<string>();
  const [currentLayout, setCurrentLayout] = useState<KeyboardLayout>(KeyboardLayout.DEFAULT);
  const [opening, setOpening] = useState(0);
  const [layer, setLayer] = useState<HTMLElement | null>(null);
  const holdsRootRoom = useRef(false);
  const roomBox = useRef<HTMLElement | null>(null);
  const stopKeepingInSight = useRef<() => void>(() => {});
  const self = useRef({});
  // A target finds its element the same way for as long as it lives (a field by its name, an input by its ref).
  const elementOf = useRef(target);

  const giveRoomBack = useCallback(() => {
    stopKeepingInSight.current();
    if (holdsRootRoom.current) rootElement()?.classList.remove(ROOT_PADDING_CLASS);
    holdsRootRoom.current = false;
    releaseRoom(roomBox.current);
    roomBox.current = null;
  }, []);

  const focusField = useCallback((name: string, layout: KeyboardLayout = KeyboardLayout.DEFAULT) => {
    document.dispatchEvent(new CustomEvent(KEYBOARD_OPENS, { detail: self.current }));
    setIsKeyboardOpen(true);
    setFocusedFieldName(name);
    setCurrentLayout(layout);
    setOpening((count) => count + 1);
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

  const handleCloseKey = useCallback(() => {
    const element = focusedFieldName ? elementOf.current(focusedFieldName) : null;
    if (element && element === document.activeElement) element.blur();
    closeKeyboard();
  }, [focusedFieldName, closeKeyboard]);

  useEffect(() => {
    const onOpens = (event: Event) => {
      if ((event as CustomEvent).detail !== self.current && holdsRootRoom.current) closeKeyboard();
    };
    document.addEventListener(KEYBOARD_OPENS, onOpens);
    return () => document.removeEventListener(KEYBOARD_OPENS, onOpens);
  }, [closeKeyboard]);
  // A form that ends while its keyboard is open (left by a route, a dialog closed) takes the room with it.
  useEffect(() => giveRoomBack, [giveRoomBack]);

  // The keys type only into the field on screen: once it leaves (its view replaced, its dialog
  // closed), the keyboard closes with it.
  useEffect(() => {
    if (!isKeyboardOpen || !focusedFieldName) return;
    const check = () => {
      if (!isOnScreen(elementOf.current(focusedFieldName))) closeKeyboard();
    };
    const observer = new MutationObserver(check);
    observer.observe(document.body, { childList: true, subtree: true, attributes: true, attributeFilter: ["style", "class", "hidden"] });
    check();
    return () => observer.disconnect();
  }, [isKeyboardOpen, focusedFieldName, closeKeyboard]);

  const handleKey = useCallback(
    (key: string) => {
      if (!focusedFieldName) return;
      const element = elementOf.current(focusedFieldName);
      if (!isOnScreen(element)) return closeKeyboard();
      if (isTypable(element)) typeKey(element, key);
    },
    [focusedFieldName, closeKeyboard],
  );

  const handleKeyPress = useCallback(() => {
    const name = focusedFieldName;
    if (!name) return;
    setTimeout(() => elementOf.current(name)?.focus(), REFOCUS_DELAY_MS);
  }, [focusedFieldName]);

  return { isKeyboardOpen, focusedFieldName, currentLayout, opening, layer, focusField, closeKeyboard, handleCloseKey, handleKey, handleKeyPress };
}
