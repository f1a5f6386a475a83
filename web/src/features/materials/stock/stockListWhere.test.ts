import { describe, expect, it } from "vitest";
import { buildWhere } from "../../../ui/lists/filterQuery";
import { ITEM_KIND_OPTIONS, KIT_FILTER_OPTIONS, MATERIAL_FILTER_OPTIONS } from "./stockListOptions";
import { toStockListWhere } from "./stockListWhere";

describe("toStockListWhere", () => {
  it.each([
    ["nothing chosen gives an empty material", {}, { material: {} }],
    ["no filter object at all", undefined, { material: {} }],
    [
      "status, location and the search go under material",
      { statusId: { in: [1, 2] }, locationId: { in: [3] }, name: { contains: "PINÇA" } },
      { material: { statusId: { in: [1, 2] }, locationId: { in: [3] }, name: { contains: "PINÇA" } } },
    ],
    [
      "other keys stay at the top",
      { arsenalTypeId: { in: [4] }, locationId: { in: [1] } },
      { arsenalTypeId: { in: [4] }, material: { locationId: { in: [1] } } },
    ],
    [
      "a given material condition is kept and extended",
      { material: { id: { notIn: [9] } }, name: { contains: "X" } },
      { material: { id: { notIn: [9] }, name: { contains: "X" } } },
    ],
    [
      "a given material status wins over statusId",
      { material: { status: { code: "AVAILABLE" } }, statusId: { in: [2] } },
      { material: { status: { code: "AVAILABLE" } } },
    ],
  ])("%s", (_case, filters, expected) => {
    const before = structuredClone(filters);
    expect(toStockListWhere(filters)).toEqual(expected);
    expect(filters).toEqual(before);
  });

  it("keeps a medical specialty at the top level and moves the status of the kit list", () => {
    const where = buildWhere({ medicalSpecialties: [{ value: 2, label: "Pediatria" }], statusId: [{ value: 1 }, { value: 2 }] }, KIT_FILTER_OPTIONS, {
      name: { contains: "CAIXA" },
    });
    expect(toStockListWhere(where)).toEqual({
      medicalSpecialties: { some: { id: { in: [2] } } },
      material: { statusId: { in: [1, 2] }, name: { contains: "CAIXA" } },
    });
  });

  it.each([
    ["normal", { linkedItem: { is: null }, material: {} }],
    ["linkedItems", { linkedItem: { isNot: null }, material: {} }],
  ])("the item kind %s merges its own where part", (value, expected) => {
    const kind = ITEM_KIND_OPTIONS.find((option) => option.value === value)!;
    const where = buildWhere({ itemType: [{ value: kind.value, label: kind.label, query: kind.query }] }, MATERIAL_FILTER_OPTIONS);
    expect(toStockListWhere(where)).toEqual(expected);
  });
});
