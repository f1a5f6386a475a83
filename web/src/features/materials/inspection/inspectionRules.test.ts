import i18next from "i18next";
import { beforeAll, describe, expect, it } from "vitest";
import { resourcesFromModules, setupTranslations } from "../../../app/i18n/setup";
import { InspectionDivergenceConverter } from "./divergence/InspectionDivergenceConverter";
import { buildInspectionRecord, findKitItemByCode } from "./inspectionRecord";
import { mismatchMessage } from "./inspectionTypes";

const catalogues = import.meta.glob("../../../locales/*/*.json", { eager: true, import: "default" });
beforeAll(() => {
  if (!i18next.isInitialized) setupTranslations(resourcesFromModules(catalogues), "pt");
});

const ofType = (code: string, extra: Record<string, unknown> = {}) => ({ id: 120, name: "Pinça", materialType: { code }, ...extra });

describe("type-mismatch message", () => {
  it.each([
    ["ITEM", ["KIT", "EXTERNAL_MATERIAL"], "inspection", 1, "<italic>Inspeção via QR Code</italic>"],
    [
      "EXTERNAL_MATERIAL",
      ["KIT"],
      "inspection",
      3,
      "<italic>Inspeção Rápida</italic>, <italic>Inspeção Completa</italic> ou <italic>Inspeção via QR Code</italic>",
    ],
    [
      "KIT",
      ["ITEM"],
      "inspection",
      4,
      "<italic>Inspeção Rápida</italic>, <italic>Inspeção Completa</italic>, <italic>Inspeção via QR Code</italic> ou <italic>Inspeção em Lote</italic>",
    ],
    ["RESPIRATORY_KIT", ["KIT"], "default", undefined, undefined],
  ])("%s refused by %j: the %s message", (code, expected, key, count, inspections) => {
    const message = mismatchMessage(ofType(code), expected);
    expect(message.key).toBe(key);
    expect(message.values.count).toBe(count);
    expect(message.values.inspections).toBe(inspections);
  });

  it("a kit item read where kits are taken names its kit", () => {
    const item = ofType("KIT_ITEM", { reference: { kit: { name: "kit row", material: { name: "Kit Curativo" } } } });
    expect(mismatchMessage(item, ["KIT", "EXTERNAL_MATERIAL"])).toEqual({ key: "kitItem", values: { kitName: "Kit Curativo" } });
    expect(mismatchMessage(item, ["ITEM"]).key).toBe("default");
  });
});

describe("inspection record of a read material", () => {
  const kit = ofType("KIT", {
    materialId: 120,
    reference: {
      id: 7,
      materialId: 120,
      kitItems: [
        { id: 71, name: "Tesoura", barcode: null, isPackage: false, material: { barcode: "IT-71", name: "Tesoura M", photo: "t.png" } },
        { id: 72, name: "Gaze", isPackage: true, material: null },
      ],
    },
  });

  it("a kit: its own id, its items flattened with the entry's fields winning, no fallback step", () => {
    const record = buildInspectionRecord(kit, "FULL");
    expect(record).toMatchObject({ id: 7, materialId: 120, hasDivergence: false });
    expect(record?.fallbackStep).toBeUndefined();
    expect(record?.kitItems?.[0]).toMatchObject({ id: 71, name: "Tesoura", photo: "t.png" });
    expect(findKitItemByCode(record?.kitItems ?? [], "IT-71")).toBe(0);
    expect(findKitItemByCode(record?.kitItems ?? [], "")).toBe(-1);
  });

  it.each([
    ["FULL", 2],
    ["LIGHT", undefined],
    ["QRCODE", 1],
  ] as const)("an external material in %s continues after step %s, with materialId the material's id", (kind, fallback) => {
    const record = buildInspectionRecord(ofType("EXTERNAL_MATERIAL", { reference: { id: 9, name: "Caixa" } }), kind);
    expect(record).toMatchObject({ id: 9, name: "Caixa", materialId: 120, fallbackStep: fallback });
  });

  it("an item with linked items goes through the listing", () => {
    const item = ofType("ITEM", { reference: { id: 3, linkedItem: { items: [{ id: 4, name: "own", material: { name: "linked" } }] } } });
    const record = buildInspectionRecord(item, "QRCODE");
    expect(record?.fallbackStep).toBeUndefined();
    expect(record?.linkedItems).toEqual([{ id: 4, name: "linked", material: { name: "linked" } }]);
    expect(buildInspectionRecord(ofType("ITEM", { reference: { id: 3 } }), "QRCODE")?.fallbackStep).toBe(1);
  });
});

describe("divergence input", () => {
  const plain = { value: 2, label: "Item quebrado", id: 2, name: "Item quebrado", needsInputDescription: false };
  const described = { value: 5, label: "Outro", id: 5, name: "Outro", needsInputDescription: true };
  const missing = { missingKitItems: [{ id: 71, name: "Tesoura" }] };

  it.each([
    ["a reason without description", plain, undefined, { divergenceReason: "Item quebrado", reason: { id: 2 } }],
    ["a reason that asks for one", described, "faltou a tesoura", { divergenceReason: "faltou a tesoura", reason: { id: 5, name: "Outro" } }],
  ])("%s", (_, reason, description, expected) => {
    const input = InspectionDivergenceConverter.buildInspectionInput(7, reason, description, true, missing);
    expect(input).toEqual({
      id: 7,
      success: false,
      divergenceReason: expected.divergenceReason,
      generateFlow: true,
      kitInspectionDivergence: {
        ...missing,
        inspectionDivergenceReason: expected.reason,
        ...(description ? { divergenceReasonDescription: description } : {}),
      },
    });
  });

  it("several kits: each kit's own missing items replace the given ones; every kit needs a reason", () => {
    const options = [{ label: "KIT - A", value: 7, kitItems: [{ id: 1, name: "a", photo: "x" }] }];
    const input = InspectionDivergenceConverter.buildInspectionInput(7, plain, undefined, true, missing, options);
    expect(input.kitInspectionDivergence?.missingKitItems).toEqual([{ id: 1, name: "a" }]);
    const values = { inspectionDivergenceReason_7: plain, inspectionDivergenceReason_8: "" };
    expect(InspectionDivergenceConverter.validateAllReasonsFilledForMultipleKits([7], values)).toBe(true);
    expect(InspectionDivergenceConverter.validateAllReasonsFilledForMultipleKits([7, 8], values)).toBe(false);
  });
});
