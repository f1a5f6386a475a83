import { useEffect, useRef, useState } from "react";
import Keyboard from "react-simple-keyboard";
import "react-simple-keyboard/build/css/index.css";
import "./onScreenKeyboard.css";
import { KEYBOARD_KEY_CAPTIONS } from "./keyCaptions";
import { KEYBOARD_LAYOUTS, KeyboardLayout, layoutAfterKey } from "./layouts";

export interface OnScreenKeyboardProps {
  inputName?: string;
  layout?: KeyboardLayout;
  defaultValue?: string;
  handleChange?: (text: string) => void;
  handleClose?: () => void;
  handleEnter?: () => void;
  handleKeyPress?: (key: string) => void;
}

type KeyboardInstance = { setInput: (text: string, inputName?: string) => void; getInput: (inputName?: string) => string };

/** The touch keyboard; it keeps one text per field and hands the whole text on after each key. */
export default function OnScreenKeyboard({
  inputName,
  layout = KeyboardLayout.DEFAULT,
  defaultValue = "",
  handleChange,
  handleClose,
  handleEnter,
  handleKeyPress,
}: OnScreenKeyboardProps) {
  const keyboardRef = useRef<KeyboardInstance | null>(null);
  const [layoutName, setLayoutName] = useState<KeyboardLayout>(layout);
  useEffect(() => setLayoutName(layout), [layout]);
  useEffect(() => {
    keyboardRef.current?.setInput(defaultValue ?? "", inputName);
  }, [inputName, defaultValue, keyboardRef.current]);

  const onKeyPress = (key: string) => {
    if (key !== "{close}") handleKeyPress?.(key);
    if (key === "{close}") return handleClose?.();
    if (key === "{ent}") return handleEnter?.();
    if (key === "{clear}") {
      keyboardRef.current?.setInput("", inputName);
      return handleChange?.("");
    }
    const next = layoutAfterKey(key);
    if (next) setLayoutName(next);
  };

  return (
    <Keyboard
      keyboardRef={(instance: KeyboardInstance) => (keyboardRef.current = instance)}
      inputName={inputName}
      layoutName={layoutName}
      layout={KEYBOARD_LAYOUTS}
      display={KEYBOARD_KEY_CAPTIONS}
      mergeDisplay
      preventMouseDownDefault
      disableCaretPositioning
      theme="hg-theme-default quorvel-keyboard"
      onChange={(text: string) => handleChange?.(text)}
      onKeyPress={onKeyPress}
    />
  );
}
