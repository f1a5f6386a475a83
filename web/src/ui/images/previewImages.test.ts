import { describe, expect, it } from "vitest";
import { setupFixtureTranslations } from "../../test-fixtures/translations";
import { materialLegendOf, materialPreviewImages, previewSelection } from "./previewImages";
import { applyZoom, wheelFactor, ZOOM_STEP } from "./zoom";

setupFixtureTranslations();

describe("material images", () => {
  it("a kit: itself, its kit items with their names as legend, and only photos that differ from its own", () => {
    const kit = {
      name: "Kit Parto",
      photo: "kit.png",
      materialType: { code: "KIT" },
      reference: {
        kitItems: [
          { name: "Pinça", photo: "p.png" },
          { name: "Tesoura", photo: "t.png" },
        ],
        photos: [
          { photo: "other.png", order: 2 },
          { photo: "kit.png", order: 1 },
        ],
      },
    };
    expect(materialPreviewImages(kit)).toEqual([
      { name: "Kit Parto", photo: "kit.png" },
      { name: "Kit Parto", legend: "Pinça", photo: "p.png" },
      { name: "Kit Parto", legend: "Tesoura", photo: "t.png" },
      { name: "Kit Parto", photo: "other.png" },
    ]);
  });
  it("a material without name or photo is one image named Material with the placeholder", () => {
    expect(materialPreviewImages({})).toEqual([{ name: "Material", photo: "/img/logo-placeholder.png" }]);
  });
  it("linked items keep their own names", () => {
    const item = {
      name: "Item",
      photo: "i.png",
      reference: {
        linkedItem: [
          { name: "Outro", photo: "o.png" },
          { name: "Mesmo", photo: "i.png" },
        ],
      },
    };
    expect(materialPreviewImages(item).map((image) => image.name)).toEqual(["Item", "Outro"]);
  });
  it("photos are sorted by their order", () => {
    const item = {
      name: "X",
      photo: "x.png",
      reference: {
        photos: [
          { photo: "c", order: 3 },
          { photo: "a", order: 1 },
          { photo: "b", order: 2 },
        ],
      },
    };
    expect(
      materialPreviewImages(item)
        .slice(1)
        .map((image) => image.photo),
    ).toEqual(["a", "b", "c"]);
  });
});

describe("material legend", () => {
  it.each([
    ["specialties joined", { reference: { medicalSpecialties: [{ name: "Cardio" }, { name: "Orto" }], itemType: { name: "Tipo" } } }, "Cardio, Orto"],
    ["else the item type", { reference: { itemType: { name: "Tipo" }, materialTypeDetail: "Detalhe" } }, "Tipo"],
    ["else the detail", { reference: { materialTypeDetail: "Detalhe" } }, "Detalhe"],
  ])("%s", (_, material, legend) => {
    expect(materialLegendOf(material)).toBe(legend);
  });
  it("else the type's entity name", () => {
    expect(materialLegendOf({ materialType: { code: "EXTERNAL_MATERIAL" } })).not.toBe("");
  });
});

describe("preview selection and zoom", () => {
  it("empty entries are dropped; nothing left opens nothing", () => {
    expect(previewSelection([{ photo: "" }, null, undefined, {}], 0, String)).toBeUndefined();
    expect(previewSelection([null, { name: "b", photo: "b.png" }, { name: "c" }], 0, (p) => (p ? `/u/${p}` : "/ph.png"))).toEqual({
      images: [
        { name: "b", photo: "/u/b.png" },
        { name: "c", photo: "/ph.png" },
      ],
      initialIndex: 0,
    });
  });
  it("zoom never goes below 1 and has no upper limit", () => {
    expect(applyZoom(1, 1 / ZOOM_STEP)).toBe(1);
    expect(applyZoom(applyZoom(applyZoom(1, ZOOM_STEP), ZOOM_STEP), ZOOM_STEP)).toBeCloseTo(1.07 ** 3, 10);
    expect(wheelFactor(120)).toBeCloseTo(1 / 1.07);
    expect(wheelFactor(-3)).toBe(ZOOM_STEP);
  });
});
