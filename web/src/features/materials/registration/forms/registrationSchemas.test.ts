import { describe, expect, it } from "vitest";
import { EXTERNAL_MATERIAL_SCHEMA, ITEM_SCHEMA, KIT_ITEM_SCHEMA, KIT_SCHEMA } from "./registrationSchemas";

const option = { value: 1, label: "Um" };
const item = { name: "Pinça", supplier: "ACME", doctor: "Dr. Luz", sterilizationType: option, itemType: option, arsenalType: option };
const kit = {
  barcode: "CME-1",
  name: "Kit",
  supplier: "ACME",
  doctor: "Dr. Luz",
  sterilizationType: option,
  arsenalType: option,
  medicalSpecialties: [option],
};

const valid = (schema: { isValidSync: (value: unknown) => boolean }, value: unknown) => schema.isValidSync(value);

describe("registration schemas", () => {
  it.each([
    ["a full item", ITEM_SCHEMA, item, true],
    ["an item without code", ITEM_SCHEMA, { ...item, barcode: null }, true],
    ["an item with its arsenal type unset", ITEM_SCHEMA, { ...item, arsenalType: undefined }, false],
    ["an item with a null sterilization type", ITEM_SCHEMA, { ...item, sterilizationType: null }, false],
    ["an item without supplier", ITEM_SCHEMA, { ...item, supplier: "" }, false],
    ["a kit item with its item type", KIT_ITEM_SCHEMA, { name: "Tesoura", itemType: option }, true],
    ["a kit item without item type", KIT_ITEM_SCHEMA, { name: "Tesoura" }, false],
    ["a package with its package type and no item type", KIT_ITEM_SCHEMA, { name: "Caixa", isPackage: true, packageType: option, itemType: null }, true],
    ["a package without package type", KIT_ITEM_SCHEMA, { name: "Caixa", isPackage: true, itemType: option }, false],
    ["an unticked package with only a package type", KIT_ITEM_SCHEMA, { name: "Caixa", isPackage: false, packageType: option }, false],
    ["a kit item without name", KIT_ITEM_SCHEMA, { name: "", itemType: option }, false],
    ["a full kit", KIT_SCHEMA, kit, true],
    ["a kit without specialties", KIT_SCHEMA, { ...kit, medicalSpecialties: [] }, false],
    ["a kit without code", KIT_SCHEMA, { ...kit, barcode: "" }, false],
    ["a kit whose item lacks its type", KIT_SCHEMA, { ...kit, kitItems: [{ name: "X" }] }, false],
    [
      "an external material",
      EXTERNAL_MATERIAL_SCHEMA,
      { name: "Placa", externalMaterialType: option, materialTypeDetail: "Titânio", sterilizationType: option },
      true,
    ],
    ["an external material without type", EXTERNAL_MATERIAL_SCHEMA, { name: "Placa", materialTypeDetail: "Titânio", sterilizationType: option }, false],
  ])("%s", (_case, schema, value, expected) => {
    expect(valid(schema, value)).toBe(expected);
  });

  it("reads an empty score as 0 and names fields by their label", () => {
    expect(ITEM_SCHEMA.validateSync({ ...item, score: "" }).score).toBe(0);
    expect(() => ITEM_SCHEMA.validateSync({ ...item, name: "" })).toThrow(/Nome|name/);
  });
});
