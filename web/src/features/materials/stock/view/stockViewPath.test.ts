import { describe, expect, it } from "vitest";
import { stockViewPath, type StockLookupResult } from "./stockViewPath";

const material = (code: string | undefined, referenceId: number | null = 7) =>
  ({ type: "material", data: { id: 120, referenceId, materialType: code ? { id: 1, code } : null } }) as StockLookupResult;

describe("stockViewPath", () => {
  it.each([
    ["nothing", null, undefined],
    ["a patient", { type: "patient", data: { id: 55 } } as StockLookupResult, "/patient/view/55"],
    ["a kit", material("KIT"), "/stock-view/kit/7/120"],
    ["a kit item", material("KIT_ITEM"), "/stock-view/kit-item/7/120"],
    ["an external material", material("EXTERNAL_MATERIAL"), "/stock-view/external-material/7/120"],
    ["a manual label", material("MANUAL_LABEL"), "/stock-view/manual-label/7/120"],
    ["a type without a page still makes its path", material("RESPIRATORY_KIT"), "/stock-view/respiratory-kit/7/120"],
    ["a material without referenceId", material("KIT", null), undefined],
    ["a material without a type", material(undefined), undefined],
  ])("%s", (_case, result, expected) => {
    expect(stockViewPath(result)).toBe(expected);
  });
});
