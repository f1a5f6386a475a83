import { useEffect, useState } from "react";
import Keyboard from "react-simple-keyboard";
import "react-simple-keyboard/build/css/index.css";
import "./onScreenKeyboard.css";
import { KEYBOARD_KEY_CAPTIONS } from "./keyCaptions";
import { KEYBOARD_LAYOUTS, KeyboardLayout, layoutAfterKey } from "./layouts";

export interface OnScreenKeyboardProps {
  layout?: KeyboardLayout;
  /** Changes at each opening of a field, which shows `layout` again whatever layout the last field was left on. */
  opening?: number;
  /** A key that types or edits text ("{backspace}", "{clear}", "{space}" or a caption). */
  handleKey?: (key: string) => void;
  handleClose?: () => void;
  handleEnter?: () => void;
  handleKeyPress?: (key: string) => void;
}

/**
 * The touch keyboard. It keeps no text of its own: each key is handed on to type into the field,
 * so the field's text is always what the next key starts from.
 */
export default function OnScreenKeyboard({
  layout = KeyboardLayout.DEFAULT,
  opening,
  handleKey,
  handleClose,
  handleEnter,
  handleKeyPress,
}: OnScreenKeyboardProps) {
  const [layoutName, setLayoutName] = useState<KeyboardLayout>(layout);
  useEffect(() => setLayoutName(layout), [layout, opening]);

  const onKeyPress = (key: string) => {
    if (key === "{close}") return handleClose?.();
    handleKeyPress?.(key);
    if (key === "{ent}") return handleEnter?.();
    const next = layoutAfterKey(key);
    if (next) return setLayoutName(next);
    handleKey?.(key);
  };

  return (
    <Keyboard
      layoutName={layoutName}
      layout={KEYBOARD_LAYOUTS}
      display={KEYBOARD_KEY_CAPTIONS}
      mergeDisplay
      preventMouseDownDefault
      disableCaretPositioning
      // A finger that rests on a key, or a tap the busy kiosk reads late, types the key once.
      disableButtonHold
      theme="hg-theme-default quorvel-keyboard"
      onKeyPress={onKeyPress}
    />
  );
}
