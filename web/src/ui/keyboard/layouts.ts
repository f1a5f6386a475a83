/** Names of the on-screen keyboard's layouts. */
export const KeyboardLayout = {
  DEFAULT: "default",
  UPPERCASE: "uppercase",
  NUMCHARS: "numchars",
  CHARS: "chars",
  NUMBERS: "numbers",
} as const;
export type KeyboardLayout = (typeof KeyboardLayout)[keyof typeof KeyboardLayout];

const SYMBOL_ROW = "@ .com ? ! \" ' {backspace}";
const BOTTOM_ROWS = ["{abc} {space} . ,", "{close} {ent} {clear}"];

/** Key rows of each layout; a name in braces is a function key. */
export const KEYBOARD_LAYOUTS: Record<KeyboardLayout, string[]> = {
  default: ["q w e r t y u i o p", "a s d f g h j k l ç", "{uppercase} z x c v b n m {backspace}", "{numchars} {space} . ,", "{close} {ent} {clear}"],
  uppercase: ["Q W E R T Y U I O P", "A S D F G H J K L Ç", "{lowercase} Z X C V B N M {backspace}", "{numchars} {space} . ,", "{close} {ent} {clear}"],
  numchars: ["0 1 2 3 4 5 6 7 8 9", "- / : ; ( ) $ &", `{chars} ${SYMBOL_ROW}`, ...BOTTOM_ROWS],
  chars: ["[ ] { } # % ^ * + =", "_ | ~ < > € £ ¥ •", `{numchars} ${SYMBOL_ROW}`, ...BOTTOM_ROWS],
  numbers: ["1 2 3", "4 5 6", "7 8 9", "{close} 0 {backspace}", "{ent}"],
};

/**
 * The layout a field's keyboard opens with: the one the field asks for, else the digits pad for an
 * input of numbers or digits, else the letters.
 */
export function layoutForInput(asked: KeyboardLayout | undefined, type: unknown, inputMode: unknown): KeyboardLayout {
  if (asked) return asked;
  return type === "number" || inputMode === "numeric" ? KeyboardLayout.NUMBERS : KeyboardLayout.DEFAULT;
}

/** The layout a layout key leads to; nothing for keys that type or act. */
export function layoutAfterKey(key: string): KeyboardLayout | undefined {
  switch (key) {
    case "{uppercase}":
      return KeyboardLayout.UPPERCASE;
    case "{numchars}":
      return KeyboardLayout.NUMCHARS;
    case "{chars}":
      return KeyboardLayout.CHARS;
    case "{abc}":
    case "{lowercase}":
      return KeyboardLayout.DEFAULT;
    default:
      return undefined;
  }
}
