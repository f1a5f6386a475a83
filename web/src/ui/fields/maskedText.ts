import { format, type Replacement } from "@react-input/mask";

export const DIGIT_REPLACEMENT: Replacement = { _: /\d/ };

export interface MaskSpec {
  /** Each symbol of `replacement` stands for one typed character; every other character is fixed. */
  mask: string;
  replacement: Replacement;
}

/** The text typed into a mask, masked again (for text that arrives from the on-screen keyboard). */
export function applyMask(text: string, mask: string, replacement: Replacement = DIGIT_REPLACEMENT): string {
  const patterns = Object.values(replacement);
  const fixed = new Set(mask.split("").filter((symbol) => !(symbol in replacement)));
  const entered = text
    .split("")
    .filter((character) => !fixed.has(character) && patterns.some((pattern) => pattern.test(character)))
    .join("");
  return entered === "" ? "" : format(entered, { mask, replacement });
}

/** A masked text after one edit, and where the caret goes. */
export interface MaskedEdit {
  value: string;
  caret: number;
}

/**
 * One edit of a masked text, worked out from the text and the selection it was made on, as the
 * browser announces it before changing anything (`beforeinput`): typed or pasted characters go
 * in at the selection, a deletion removes typed characters (never the mask's own), and the text
 * is masked again. Nothing here depends on when the edit comes, so keys that arrive back to back
 * behind a busy page all land, in order. Undefined: an edit left to the browser (undo, drop,
 * composition) or a text that is not the mask's own form.
 */
export function editMasked(
  current: string,
  start: number,
  end: number,
  inputType: string,
  data: string,
  { mask, replacement }: MaskSpec,
): MaskedEdit | undefined {
  if (applyMask(current, mask, replacement) !== current) return undefined;
  const slots = mask.split("").flatMap((symbol, index) => (symbol in replacement ? [index] : []));
  const entered = current.split("").filter((_, index) => slots.includes(index));
  const typedBefore = (position: number) => slots.filter((slot) => slot < Math.min(position, current.length)).length;
  const [from, to] = [typedBefore(Math.min(start, end)), typedBefore(Math.max(start, end))];

  let next: string[];
  let caretAfter: number;
  if (inputType.startsWith("insert") && inputType !== "insertCompositionText") {
    const patterns = Object.values(replacement);
    const typed = data.split("").filter((character) => patterns.some((pattern) => pattern.test(character)));
    next = [...entered.slice(0, from), ...typed, ...entered.slice(to)];
    caretAfter = from + typed.length;
  } else if (inputType.startsWith("delete") && from !== to) {
    next = [...entered.slice(0, from), ...entered.slice(to)];
    caretAfter = from;
  } else if (inputType.startsWith("delete") && inputType.includes("Backward")) {
    // Backspace takes the typed character before the caret; a word or line deletion all before it.
    const kept = inputType === "deleteContentBackward" ? Math.max(0, from - 1) : 0;
    next = [...entered.slice(0, kept), ...entered.slice(from)];
    caretAfter = kept;
  } else if (inputType.startsWith("delete") && inputType.includes("Forward")) {
    const dropped = inputType === "deleteContentForward" ? from + 1 : entered.length;
    next = [...entered.slice(0, from), ...entered.slice(dropped)];
    caretAfter = from;
  } else {
    return undefined;
  }

  const value = next.length === 0 ? "" : format(next.join(""), { mask, replacement });
  const lastSlot = Math.min(caretAfter, slots.length);
  const caret = lastSlot === 0 ? (slots[0] ?? 0) : slots[lastSlot - 1] + 1;
  return { value, caret: Math.min(caret, value.length) };
}
