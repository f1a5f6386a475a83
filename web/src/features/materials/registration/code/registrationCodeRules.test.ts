import { describe, expect, it } from "vitest";
import { codeOnKitForm, lookupOutcome } from "./registrationCodeRules";

const kit = {
  barcode: "CME-1",
  name: "Kit",
  kitItems: [
    { name: "Caixa", barcode: "CME-2", isFinished: true },
    { name: "Meio feito", barcode: "CME-3" },
  ],
};

describe("codes met on the kit being built", () => {
  it.each([
    ["the kit's own code refuses with the kit", "CME-1", undefined, "KIT"],
    ["a finished item's code refuses with that item", "CME-2", undefined, "KIT_ITEM"],
    ["the item's own current code while editing it is not met", "CME-2", "CME-2", undefined],
    ["an unfinished entry's code is not met", "CME-3", undefined, undefined],
    ["a new code is not met", "CME-9", undefined, undefined],
  ])("%s", (_case, code, held, type) => {
    expect(codeOnKitForm(code, kit, held)?.materialType).toEqual(type ? { code: type } : undefined);
  });
});

describe("the look-up's answer", () => {
  it.each([
    ["a material found", { record: { id: 4, name: "Pinça" } }, "inUse"],
    ["an empty answer", { record: null }, "free"],
    ["UNEXISTING_QR_CODE", { error: { code: "UNEXISTING_QR_CODE" } }, "free"],
    ["NOT_FOUND", { error: { code: "NOT_FOUND" } }, "free"],
    ["ENTITY_NOT_FOUND", { error: { code: "ENTITY_NOT_FOUND" } }, "free"],
    ["a NotFoundException", { error: { code: "OTHER", data: { name: "NotFoundException" } } }, "free"],
    ["a network failure", { error: { code: "UNKNOWN_ERROR", message: "Unknown error" } }, "failed"],
    ["a server failure", { error: { code: "INTERNAL_SERVER_ERROR", status: 500 } }, "failed"],
    ["a refusal of another kind", { error: { code: "MATERIAL_TYPE_NOT_ALLOWED" } }, "failed"],
  ])("%s", (_case, answer, kind) => {
    expect(lookupOutcome(answer).kind).toBe(kind);
  });
});
