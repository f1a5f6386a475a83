import { describe, expect, it } from "vitest";
import { dialogForCodeError, insideReadingArea, isEditableTarget, isValidCode, normaliseCode } from "./codeRules";

describe("scanned code", () => {
  it.each([
    ["lower case", "abc-123", "ABC-123"],
    ["surrounding blanks", "  kit-9 ", "KIT-9"],
    ["blanks only", "   ", undefined],
    ["empty", "", undefined],
    ["inner blanks kept", "a b", "A B"],
  ])("%s", (_name, typed, code) => {
    expect(normaliseCode(typed)).toBe(code);
  });

  it.each([
    ["prefix and hyphen", "ABC-123", "ABC", true],
    ["prefix without its hyphen", "ABC-123", "AB", false],
    ["other prefix", "XYZ-1", "ABC", false],
    ["no prefix configured", "ABC-1", undefined, false],
    ["no code", undefined, "ABC", false],
  ])("%s", (_name, code, prefix, valid) => {
    expect(isValidCode(code, prefix)).toBe(valid);
  });
});

describe("refused look-up", () => {
  it.each([
    ["UNEXISTING_QR_CODE", {}, "unexisting"],
    ["NOT_FOUND", {}, "unexisting"],
    ["ENTITY_NOT_FOUND", {}, "unexisting"],
    ["MATERIAL_TYPE_NOT_ALLOWED", { id: 1 }, "notAllowed"],
    ["SURGERY_MATERIAL_MISMATCH", { id: 1 }, "mismatch"],
    ["SURGERY_MATERIAL_IN_USE", { surgery: { id: 4 } }, "inUse"],
    ["SOMETHING", { name: "NotFoundException" }, "unexisting"],
    ["SOMETHING", { name: "Other" }, "unknown"],
    ["UNKNOWN_ERROR", {}, "unknown"],
  ])("%s with %o", (code, data, kind) => {
    const dialog = dialogForCodeError({ code, data });
    expect(dialog.kind).toBe(kind);
    if ("data" in dialog) expect(dialog.data).toBe(data);
  });
});

describe("camera reading area", () => {
  it.each([
    ["centre of a landscape picture", [{ x: 320, y: 240 }], true],
    ["left edge, outside the square", [{ x: 40, y: 240 }], false],
    ["on the square's left edge", [{ x: 80, y: 0 }], true],
    [
      "one point outside",
      [
        { x: 320, y: 240 },
        { x: 600, y: 240 },
      ],
      false,
    ],
    ["no points", [], false],
  ])("%s", (_name, points, inside) => {
    expect(insideReadingArea(points, 640, 480)).toBe(inside);
  });
});

describe("keys typed into a field are not a scanned code", () => {
  const element = (html: string) => {
    const box = document.createElement("div");
    box.innerHTML = html;
    return box.firstElementChild;
  };
  it.each([
    ['<input type="text">', true],
    ["<input>", true],
    ['<input type="search">', true],
    ["<textarea></textarea>", true],
    ['<div contenteditable="true"></div>', true],
    ['<input type="checkbox">', true],
    ['<input type="radio">', true],
    ['<input type="checkbox" role="switch">', true],
    ["<button></button>", false],
    ["<div></div>", false],
  ])("%s: %s", (html, editable) => {
    expect(isEditableTarget(element(html))).toBe(editable);
  });
});
