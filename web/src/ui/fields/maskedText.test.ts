import { describe, expect, it } from "vitest";
import { DIGIT_REPLACEMENT, editMasked, type MaskSpec } from "./maskedText";

const PRESSURE: MaskSpec = { mask: "___/___", replacement: DIGIT_REPLACEMENT };
const PHONE: MaskSpec = { mask: "(__) _ ____-____", replacement: DIGIT_REPLACEMENT };
const DATE: MaskSpec = { mask: "__/__/____", replacement: DIGIT_REPLACEMENT };

/** Keys typed one after another at the end of the text, each edit on the text the one before left. */
function typeAtEnd(keys: string, spec: MaskSpec): string {
  let text = "";
  for (const key of keys) {
    const edit = editMasked(text, text.length, text.length, "insertText", key, spec);
    if (!edit) throw new Error(`no edit for ${key} on ${text}`);
    text = edit.value;
  }
  return text;
}

describe("editMasked", () => {
  it.each([
    ["pressure", "12080", PRESSURE, "120/80"],
    ["pressure of three digits each", "120100", PRESSURE, "120/100"],
    ["pressure past its last slot", "1201009", PRESSURE, "120/100"],
    ["phone", "11987654321", PHONE, "(11) 9 8765-4321"],
    ["date", "25031990", DATE, "25/03/1990"],
    ["letters and fixed characters refused", "1a2/0", PRESSURE, "120"],
  ])("typing the %s keys one by one: %s", (_case, keys, spec, shown) => {
    expect(typeAtEnd(keys, spec)).toBe(shown);
  });

  it.each([
    ["backspace at the end", "128/0", 5, 5, "deleteContentBackward", "", { value: "128", caret: 3 }],
    ["backspace after a fixed character takes the digit before it", "128/0", 4, 4, "deleteContentBackward", "", { value: "120", caret: 2 }],
    ["backspace at the start changes nothing", "128/0", 0, 0, "deleteContentBackward", "", { value: "128/0", caret: 0 }],
    ["delete before a fixed character takes the digit after it", "128/0", 3, 3, "deleteContentForward", "", { value: "128", caret: 3 }],
    ["a word deletion takes every digit before the caret", "120/80", 5, 5, "deleteWordBackward", "", { value: "0", caret: 0 }],
    ["a selection deleted", "120/80", 1, 5, "deleteContentBackward", "", { value: "10", caret: 1 }],
    ["everything selected and deleted", "(11) 9 8765-4321", 0, 16, "deleteContentBackward", "", { value: "", caret: 0 }],
    ["a digit typed in the middle pushes the rest on", "120/80", 1, 1, "insertText", "9", { value: "192/080", caret: 2 }],
    ["a selection replaced by typing", "120/80", 0, 3, "insertText", "1", { value: "180", caret: 1 }],
    ["a masked text pasted over everything keeps its digits", "(11", 0, 3, "insertFromPaste", "(21) 9 1111-2222", { value: "(21) 9 1111-2222", caret: 16 }],
    ["the caret after the first digit skips the opening bracket", "(1", 2, 2, "insertText", "1", { value: "(11", caret: 3 }],
  ])("%s", (_case, current, start, end, inputType, data, expected) => {
    const spec = current.startsWith("(") ? PHONE : PRESSURE;
    expect(editMasked(current, start, end, inputType, data, spec)).toEqual(expected);
  });

  it.each([
    ["an undo", "120/80", "historyUndo"],
    ["a composition", "120/80", "insertCompositionText"],
    ["a text not in the mask's form", "12080", "insertText"],
  ])("leaves %s to the browser", (_case, current, inputType) => {
    expect(editMasked(current, current.length, current.length, inputType, "1", PRESSURE)).toBeUndefined();
  });
});
