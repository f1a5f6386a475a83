import i18next from "i18next";
import { beforeAll, describe, expect, it } from "vitest";
import { resourcesFromModules, setupTranslations } from "../../../../app/i18n/setup";
import { batchView, checkCodedItem, checkPackages, kitNameOfReadCode, markPendingDivergent, toggleItem, type BatchKit, type BatchKitItem } from "./batchKits";

const catalogues = import.meta.glob("../../../../locales/*/*.json", { eager: true, import: "default" });
beforeAll(() => {
  if (!i18next.isInitialized) setupTranslations(resourcesFromModules(catalogues), "pt");
});

const item = (id: number, code: string | null, extra: Partial<BatchKitItem> = {}): BatchKitItem => ({
  id,
  name: `item ${id}`,
  barcode: null,
  material: { barcode: code },
  ...extra,
});
const kit = (id: number, kitItems: BatchKitItem[], extra: Partial<BatchKit> = {}): BatchKit => ({
  id,
  name: `kit ${id}`,
  barcode: `KIT-${id}`,
  hasDivergence: false,
  kitItems,
  ...extra,
});
const ids = (kits: BatchKit[]) => kits.map((entry) => entry.id);

describe("batch of kits", () => {
  const kits = () => [kit(1, [item(11, "A"), item(12, null)]), kit(2, [item(21, "A"), item(22, "B")], { hasDivergence: true }), kit(3, [item(31, "C")])];

  it("checks a read item only in its own kit, pending kits first, and a kit complete by it loses its divergence", () => {
    const first = checkCodedItem(kits(), 2, "A");
    expect(first && ids(first)).toEqual([1, 2, 3]);
    expect(first?.find((entry) => entry.id === 1)?.kitItems[0].checked).toBeUndefined();
    const second = checkCodedItem(first ?? [], 2, "B");
    expect(second && ids(second)).toEqual([1, 3, 2]);
    expect(second?.find((entry) => entry.id === 2)?.hasDivergence).toBe(false);
  });

  it.each([
    ["a kit not in the batch", 9, "A"],
    ["a code its kit does not hold", 3, "A"],
    ["a kit whose coded items are all checked", 1, "A"],
  ])("changes nothing for %s", (_, kitId, code) => {
    const start = kitId === 1 ? (checkCodedItem(kits(), 1, "A") ?? []) : kits();
    expect(checkCodedItem(start, kitId, code)).toBeUndefined();
  });

  it("derives the lists the steps show", () => {
    const read = checkCodedItem(kits(), 3, "C") ?? [];
    const view = batchView(read);
    expect([view.kitsQRCodeList, view.itemsQRCodeList]).toEqual([["KIT-1", "KIT-2", "KIT-3"], ["C"]]);
    expect([ids(view.checkedKitsWithQRCode), ids(view.pendingKitsWithQRCode), ids(view.checkedKits), ids(view.pendingCheckKits)]).toEqual([
      [3],
      [1, 2],
      [3],
      [1, 2],
    ]);
  });

  it("names the kit of a code already read, or says it has no name", () => {
    const read = checkCodedItem(kits(), 1, "A") ?? [];
    expect(kitNameOfReadCode(read, "A")).toBe("kit 1");
    const nameless = read.map((entry) => ({ ...entry, name: undefined, description: entry.id === 1 ? "caixa azul" : undefined }));
    expect(kitNameOfReadCode(nameless, "A")).toBe("caixa azul");
    expect(kitNameOfReadCode([], "A")).toBe("Kit sem nome");
  });

  it("ticks code-less items only, checks packages on entry, and marks what stays incomplete as divergent", () => {
    const packaged = checkPackages([kit(4, [item(41, null, { isPackage: true })], { hasDivergence: true }), kit(5, [item(51, null), item(52, "X")])]);
    expect(packaged[0]).toMatchObject({ hasDivergence: false, kitItems: [{ checked: true }] });
    expect(toggleItem(packaged, 5, 1)[1].kitItems[1].checked).toBeUndefined();
    const ticked = toggleItem(packaged, 5, 0);
    expect(ticked[1].kitItems[0].checked).toBe(true);
    const marked = markPendingDivergent(ticked);
    expect(marked[1]).toMatchObject({ hasDivergence: true, kitItems: [{ checked: true }, { checked: true }] });
    expect(marked[0]).toBe(ticked[0]);
  });
});
