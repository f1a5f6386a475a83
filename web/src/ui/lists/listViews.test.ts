import { describe, expect, it } from "vitest";
import { setupFixtureTranslations } from "../../test-fixtures/translations";
import { materialLegendOf } from "../images/previewImages";
import { captionFontSize, countCaptionKey, materialCount, summaryCaption } from "../cards/summaryCaption";
import type { MaterialRecord } from "../cards/materialRecord";
import { countOrDash, materialTableColumns, referenceCount } from "./materialColumns";
import { STATUS_VARIANT_COLORS, statusPalette } from "./statusColors";
import { TotalCountBadge, totalCountText } from "./TotalCountBadge";

setupFixtureTranslations();

const typed = (code: string, fields: Partial<MaterialRecord> = {}): MaterialRecord => ({ materialType: { code }, ...fields });

describe("summary card caption", () => {
  it.each([
    ["a kit counts its items", typed("KIT", { itemsCount: 4 }), 4],
    ["itemsCount wins over photos and materials", typed("KIT", { itemsCount: 2, photos: [1, 2, 3], materials: [1] }), 2],
    ["a null itemsCount still counts as the field: 0", typed("KIT", { itemsCount: null, photos: [1] }), 0],
    ["photos without itemsCount", typed("EXTERNAL_MATERIAL", { photos: [1, 2] }), 2],
    ["the reference's kit models when above 0", typed("RESPIRATORY_ITEM", { reference: { respiratoryTypes: [1, 2, 3] }, materials: [1] }), 3],
    ["no kit models: its materials", typed("BOX", { reference: { respiratoryTypes: [] }, materials: [1, 2] }), 2],
    ["nothing to count", typed("BOX"), 0],
  ])("%s", (_name, material, count) => {
    expect(materialCount(material)).toBe(count);
  });

  it.each([
    ["KIT", 4, "4 itens"],
    ["RESPIRATORY_KIT", 1, "1 item"],
    ["ITEM", 2, "2 Itens vinculados"],
    ["EXTERNAL_MATERIAL", 1, "1 foto"],
    ["RESPIRATORY_ITEM", 3, "3 modelos de kit"],
    ["KIT_ITEM", 5, "5 materiais"],
  ])("a %s with %i shows %s", (code, count, text) => {
    expect(summaryCaption({ data: typed(code, { itemsCount: count }), showItemCount: true })).toBe(text);
  });

  it("the description wins, no count without showItemCount, and nothing for a count of 0", () => {
    const kit = typed("KIT", { itemsCount: 4 });
    expect(summaryCaption({ data: kit, description: "Conferido", showItemCount: true })).toBe("Conferido");
    expect(summaryCaption({ data: kit })).toBeUndefined();
    expect(summaryCaption({ data: typed("KIT", { itemsCount: 0 }), showItemCount: true })).toBeUndefined();
    expect(countCaptionKey({})).toBe("plural:materialWithCount");
  });

  it("is drawn small once caption and location pass 25 characters", () => {
    expect(captionFontSize("4 itens", "Sala de cirurgia 3")).toBe("md"); // 7 + 18
    expect(captionFontSize("4 itens", "Sala de cirurgia 12")).toBe("sm"); // 7 + 19
    expect(captionFontSize(undefined, undefined)).toBe("md");
  });
});

describe("material legend", () => {
  it.each([
    [
      "specialties joined",
      { reference: { medicalSpecialties: [{ name: "Ortopedia" }, { name: "" }, { name: "Cardiologia" }], itemType: { name: "Pinça" } } },
      "Ortopedia, Cardiologia",
    ],
    ["else the item type", { reference: { medicalSpecialties: [], itemType: { name: "Pinça" }, materialTypeDetail: "Aço" } }, "Pinça"],
    ["else the detail", { reference: { materialTypeDetail: "Aço" }, materialType: { code: "ITEM" } }, "Aço"],
    ["else the type's name", { materialType: { code: "KIT_ITEM" } }, "item de kit"],
    ["nothing known", {}, ""],
  ])("%s", (_name, material, legend) => {
    expect(materialLegendOf(material)).toBe(legend);
  });
});

describe("material table columns", () => {
  it("follow the table's type and the first row's fields", () => {
    const kits = { materialType: "KIT", first: typed("KIT", { itemsCount: 3, photos: [], respiratoryTypes: [] }) };
    expect(materialTableColumns(kits)).toEqual({ type: false, locationAndStatus: true, items: true, photos: true, kitModels: true });
    // With the type column over mixed materials there are no photo or kit-model columns.
    expect(materialTableColumns({ ...kits, showMaterialType: true })).toEqual({
      type: true,
      locationAndStatus: true,
      items: true,
      photos: false,
      kitModels: false,
    });
    expect(materialTableColumns({ materialType: { code: "KIT_ITEM" }, first: typed("KIT_ITEM") })).toEqual({
      type: false,
      locationAndStatus: false,
      items: false,
      photos: false,
      kitModels: false,
    });
  });

  it("count cells show '-' for none and read the reference's lists first", () => {
    expect([countOrDash(0), countOrDash(null), countOrDash(undefined), countOrDash(7)]).toEqual(["-", "-", "-", "7"]);
    expect(referenceCount({ photos: [1], reference: { photos: [{}, {}] } }, "photos")).toBe(2);
    expect(referenceCount({ respiratoryTypes: [1] }, "respiratoryTypes")).toBe(1);
    expect(referenceCount({}, "photos")).toBe(0);
  });
});

describe("status colours and total badge", () => {
  it("map each variant to its palette, grey for others", () => {
    expect(STATUS_VARIANT_COLORS).toEqual({ SUCCESS: "green", WARNING: "yellow", DANGER: "red" });
    expect([statusPalette("SUCCESS"), statusPalette("WARNING"), statusPalette("DANGER"), statusPalette("INFO"), statusPalette(null)]).toEqual([
      "green",
      "yellow",
      "red",
      "gray",
      "gray",
    ]);
  });

  it("the total badge renders nothing at 0 or without a count, else 'Total: <count text>'", () => {
    expect(TotalCountBadge({ label: "equipmentWithCount", count: 0 })).toBeNull();
    expect(TotalCountBadge({ label: "equipmentWithCount" })).toBeNull();
    expect(TotalCountBadge({ label: "equipmentWithCount", count: 3 })).not.toBeNull();
    expect(totalCountText("equipmentWithCount", 3)).toBe("Total: 3 equipamentos");
    expect(totalCountText("equipmentWithCount", 1)).toBe("Total: 1 equipamento");
  });
});
