import { describe, expect, it } from "vitest";
import { isKit, isManualLabel, isMaterialType } from "./materials";
import { mergeReference, toItemView, toKitView, withReference } from "./materialViews";

const kit = (reference: Record<string, unknown> | null) => ({
  id: 120,
  referenceId: 7,
  materialId: 120,
  name: "Kit curativo",
  materialType: { id: 1, code: "KIT" },
  reference,
});

describe("material type tests", () => {
  it.each([
    [{ materialType: { code: "KIT" } }, true],
    [{ code: "KIT" }, true],
    ["KIT", true],
    [null, false],
    ["", false],
    [{ materialType: null, code: "KIT" }, false],
    [{ materialType: { code: "ITEM" } }, false],
  ])("isKit(%j) is %s", (value, expected) => {
    expect(isKit(value)).toBe(expected);
  });

  it("isManualLabel and isMaterialType read the same code", () => {
    expect(isManualLabel({ materialType: { code: "MANUAL_LABEL" } })).toBe(true);
    expect(isMaterialType("MANUAL_LABEL", "")).toBe(false);
  });
});

describe("material views", () => {
  it("lays the reference over the material and leaves the input alone", () => {
    const material = kit({ id: 7, name: "Kit curativo 2" });
    const view = mergeReference(material);
    expect(view).toMatchObject({ id: 7, referenceId: 7, materialId: 120, name: "Kit curativo 2" });
    expect(view).not.toHaveProperty("reference");
    expect(material.reference).toEqual({ id: 7, name: "Kit curativo 2" });
    expect(mergeReference(kit(null))).not.toHaveProperty("reference");
    expect(mergeReference(undefined)).toBeUndefined();
  });

  it("builds a kit's items from their materials, the entry's fields winning", () => {
    const view = toKitView(
      kit({
        id: 7,
        kitItems: [{ id: 31, quantity: 2, material: { id: 500, barcode: "KI-1", materialType: { code: "KIT_ITEM" }, reference: { id: 31, name: "Pinça" } } }],
      }),
    );
    expect(view?.kitItems).toEqual([expect.objectContaining({ id: 31, quantity: 2, name: "Pinça", barcode: "KI-1" })]);
    expect(toKitView(kit({ id: 7 }))?.kitItems).toEqual([]);
    expect(toKitView({ materialType: { code: "ITEM" } })).toBeUndefined();
    expect(toItemView(kit({ id: 7 }))).toBeUndefined();
  });

  it("withReference turns a kit item entry into a material-like record", () => {
    const record = withReference({ id: 31, quantity: 2, material: { id: 500, barcode: "KI-1" } });
    expect(record).toEqual({ id: 31, barcode: "KI-1", quantity: 2, reference: { id: 31, quantity: 2 } });
  });
});
