import { describe, expect, it } from "vitest";
import type { UseFormReturn } from "react-hook-form";
import type { Item } from "../../../../api/fragments/materials";
import { ExternalMaterialConverter } from "./ExternalMaterialConverter";
import { ItemConverter } from "./ItemConverter";
import { KitConverter } from "./KitConverter";
import { KitItemConverter } from "./KitItemConverter";

const option = (value: number, label: string) => ({ value, label });
const formOf = (values: Record<string, unknown>) => ({ getValues: () => values }) as unknown as UseFormReturn;
const itemRecord: Partial<Item> = {
  id: 12,
  materialId: 40,
  barcode: "CME-12",
  name: "Pinça",
  description: "Curva",
  supplier: "ACME",
  doctor: "Dr. Luz",
  photo: "/photos/12.png",
  score: 3,
  arsenalType: { id: 1, name: "Cirúrgico" },
  sterilizationType: { id: 2, name: "Vapor" },
  itemType: { id: 3, name: "Pinça" },
  location: { id: 9, name: "CME" },
  status: { id: 1, name: "Disponível", code: "AVAILABLE", variant: "SUCCESS" } as Item["status"],
  materialType: { code: "ITEM", name: "Item" },
};

describe("ItemConverter", () => {
  it("turns a record into form values: options, the stored photo aside", async () => {
    const form = await ItemConverter.toFormFormat(itemRecord);
    expect(form).toMatchObject({
      id: 12,
      name: "Pinça",
      originalPhoto: "/photos/12.png",
      arsenalType: option(1, "Cirúrgico"),
      sterilizationType: option(2, "Vapor"),
      itemType: option(3, "Pinça"),
    });
    expect(form).not.toHaveProperty("photo");
    expect(await ItemConverter.toFormFormat(null)).toEqual({});
  });

  it("round-trips a back-end record into an update input without photo, location, status or type", async () => {
    const input = await ItemConverter.toApiFormat(await ItemConverter.toFormFormat(itemRecord), 12);
    expect(input).toEqual({
      id: 12,
      barcode: "CME-12",
      name: "Pinça",
      description: "Curva",
      supplier: "ACME",
      doctor: "Dr. Luz",
      score: 3,
      arsenalTypeId: 1,
      sterilizationTypeId: 2,
      itemTypeId: 3,
    });
  });

  it.each([
    ["an empty score", { score: "" }, { score: 0 }],
    ["a score of 7", { score: "7" }, { score: 7 }],
    ["no code", { barcode: null }, { barcode: null }],
    ["a retaken photo", { photo: "data:image/png;base64,AA", originalPhoto: "/p.png" }, { photo: "data:image/png;base64,AA" }],
    ["no id given drops the form's id", { id: 5 }, {}],
  ])("sends %s", async (_case, values, expected) => {
    const input = await ItemConverter.toApiFormat({ name: "X", ...values });
    expect(input).toEqual({ name: "X", score: 0, ...expected });
  });
});

describe("KitItemConverter", () => {
  it.each([
    ["isPackage absent is sent false", { name: "Tesoura", itemType: option(3, "Tesoura") }, { name: "Tesoura", itemTypeId: 3, isPackage: false }],
    [
      "a package keeps an item type chosen before it became one",
      { name: "Caixa", isPackage: true, packageType: option(4, "Caixa"), itemType: option(3, "Tesoura"), isFinished: true },
      { name: "Caixa", isPackage: true, packageTypeId: 4, itemTypeId: 3 },
    ],
    [
      "present keys only, no form-only members",
      { id: 8, barcode: null, name: "A", shortName: "a", originalPhoto: "/x", itemType: option(1, "T") },
      { id: 8, barcode: null, name: "A", shortName: "a", itemTypeId: 1, isPackage: false },
    ],
  ])("%s", (_case, values, expected) => {
    expect(KitItemConverter.toApiFormat(values)).toEqual(expected);
  });

  it("reads a record as a finished item", async () => {
    const form = await KitItemConverter.toFormFormat({
      id: 8,
      name: "Caixa",
      isPackage: true,
      photo: "/k.png",
      packageType: { id: 4, name: "Caixa" },
      itemType: null,
    });
    expect(form).toEqual({ id: 8, name: "Caixa", isPackage: true, originalPhoto: "/k.png", packageType: option(4, "Caixa"), itemType: null, isFinished: true });
  });
});

const kitRecord = {
  id: 30,
  barcode: "CME-30",
  name: "Kit Parto",
  description: "",
  supplier: "ACME",
  doctor: "Dr. Luz",
  photo: "/kit.png",
  score: 0,
  hasDivergence: false,
  arsenalType: { id: 1, name: "Cirúrgico" },
  sterilizationType: { id: 2, name: "Vapor" },
  medicalSpecialties: [
    { id: 5, name: "Obstetrícia" },
    { id: 6, name: "Pediatria" },
  ],
  kitItems: [
    { id: 81, barcode: "CME-81", name: "Caixa", shortName: null, isPackage: true, photo: "/81.png", packageType: { id: 4, name: "Caixa" }, itemType: null },
    { id: 82, barcode: null, name: "Tesoura", shortName: "tes", isPackage: false, photo: "/82.png", packageType: null, itemType: { id: 3, name: "Tesoura" } },
  ],
};

describe("KitConverter", () => {
  it("round-trips a kit record: specialties as ids in order, items with isPackage set", async () => {
    const form = await KitConverter.toFormFormat(kitRecord);
    expect(form.medicalSpecialties).toEqual([option(5, "Obstetrícia"), option(6, "Pediatria")]);
    expect(form).not.toHaveProperty("hasDivergence");
    expect(KitConverter.toApiFormat(form, 30)).toEqual({
      id: 30,
      barcode: "CME-30",
      name: "Kit Parto",
      description: "",
      supplier: "ACME",
      doctor: "Dr. Luz",
      score: 0,
      sterilizationTypeId: 2,
      arsenalTypeId: 1,
      medicalSpecialties: [5, 6],
      kitItems: [
        { id: 81, barcode: "CME-81", name: "Caixa", shortName: null, isPackage: true, packageTypeId: 4 },
        { id: 82, barcode: null, name: "Tesoura", shortName: "tes", isPackage: false, itemTypeId: 3 },
      ],
    });
  });

  it("gives an empty item list for a record without items and sends no list for a form without one", async () => {
    expect((await KitConverter.toFormFormat({ id: 1, name: "K" })).kitItems).toEqual([]);
    expect(KitConverter.toApiFormat({ name: "K", score: "" })).toEqual({ name: "K", score: 0, medicalSpecialties: [] });
  });

  it("stores in a draft only the kit items that pass their rules", () => {
    const items = [
      { name: "Caixa", isPackage: true, packageType: option(4, "Caixa"), isFinished: true },
      { name: "", itemType: option(3, "Tesoura") },
      { name: "Tesoura", itemType: option(3, "Tesoura"), isFinished: true },
    ];
    expect(KitConverter.toIndexDBFormat(formOf({ name: "Kit", kitItems: items })).kitItems).toEqual([items[0], items[2]]);
    expect(KitConverter.toIndexDBFormat(formOf({ name: "Kit" }))).toEqual({ name: "Kit" });
  });
});

describe("ExternalMaterialConverter", () => {
  it.each([
    ["blank description and no photos", { name: " Bisturi ", description: "   " }, { name: "Bisturi", description: null, photos: [] }],
    ["one photo value", { photos: "data:a" }, { photos: ["data:a"] }],
    ["undefined photos dropped", { photos: ["data:a", undefined, "data:b"] }, { photos: ["data:a", "data:b"] }],
    [
      "chosen options",
      { externalMaterialType: option(2, "Órtese"), sterilizationType: option(3, "Vapor"), materialTypeDetail: " fino " },
      { externalMaterialTypeId: 2, sterilizationTypeId: 3, materialTypeDetail: "fino" },
    ],
  ])("input with %s", (_case, values, expected) => {
    expect(ExternalMaterialConverter.toApiFormat(values)).toEqual({
      name: "",
      externalMaterialTypeId: 0,
      materialTypeDetail: "",
      sterilizationTypeId: 0,
      description: null,
      photos: [],
      ...expected,
    });
  });

  it.each([
    ["barcode 123", { id: 1, barcode: "123" }, "EXTERNO-123"],
    ["a barcode already prefixed", { id: 1, barcode: "EXTERNO-9" }, "EXTERNO-9"],
    ["material id 55 without barcode", { id: 1, materialId: 55 }, "EXTERNO-55"],
    ["only its id", { id: 7 }, "EXTERNO-7"],
  ])("shared barcode of %s", (_case, record, barcode) => {
    expect(ExternalMaterialConverter.buildSharedData({}, record).externalMaterial.barcode).toBe(barcode);
  });

  it("shared labels come from the record, else from the form", () => {
    const values = { externalMaterialType: option(2, "Órtese"), sterilizationType: option(3, "Vapor"), description: " x " };
    const fromForm = ExternalMaterialConverter.buildSharedData(values, { id: 1 }).externalMaterial;
    expect(fromForm).toMatchObject({ materialTypeLabel: "Órtese", sterilizationTypeLabel: "Vapor", description: "x", materialTypeDetail: "" });
    const fromRecord = ExternalMaterialConverter.buildSharedData(values, {
      id: 1,
      externalMaterialType: { id: 2, name: "Prótese" },
      sterilizationType: { id: 3, name: "Plasma" },
    }).externalMaterial;
    expect(fromRecord).toMatchObject({ materialTypeLabel: "Prótese", sterilizationTypeLabel: "Plasma" });
  });
});
