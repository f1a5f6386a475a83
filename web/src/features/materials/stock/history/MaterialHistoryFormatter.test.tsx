import { renderToStaticMarkup } from "react-dom/server";
import { beforeAll, describe, expect, it } from "vitest";
import type { MaterialHistory } from "../../../../api/fragments/materials";
import { PORTUGUESE_CATALOGUES } from "../../../../app/i18n/catalogues";
import { setupTranslations } from "../../../../app/i18n/setup";
import { BoldMarkup } from "../../../../ui/titles/BoldMarkup";
import { divergenceObservation } from "./HistoryDataPanel";
import { splitNewData } from "./MaterialHistoryDialog";
import { MaterialHistoryFormatter } from "./MaterialHistoryFormatter";
import { searchHistories } from "./MaterialHistoryList";
import { historyTagPalette } from "./MaterialHistoryTable";

beforeAll(() => {
  setupTranslations(PORTUGUESE_CATALOGUES, "pt");
});

const KIT = { id: 120, name: "CAIXA", materialType: { id: 1, name: "Kit", code: "KIT" } };
const KIT_ITEM = { id: 121, name: "PINÇA", materialType: { id: 3, name: "Item do Kit", code: "KIT_ITEM" } };

function history(code: string, description: string, newData: unknown, isSuccess: boolean, material: object = KIT): MaterialHistory {
  return {
    id: 1,
    isSuccess,
    newData,
    material,
    historyType: { id: 1, code, name: code, color: "blue", description },
    createdByUser: { id: 7, name: "Ana Souza" },
  } as MaterialHistory;
}

// One row per history type; each is read once as a success and once as a failure.
const TYPES: [string, string, unknown, string, { label: string; value: string }[]][] = [
  ["CREATED", "{name} {entity} criado", { name: "CAIXA" }, "kit criado", [{ label: "name", value: "CAIXA" }]],
  [
    "UPDATED",
    "{entity} atualizado para {status}",
    { status: { id: 2, name: "Disponível" } },
    "kit atualizado para <b>Disponível</b>",
    [{ label: "status", value: "Disponível" }],
  ],
  ["DELETED", "{entity} excluído", {}, "kit excluído", []],
  [
    "EQUIPMENT",
    "{entity} vinculado ao {equipment}",
    { equipment: { id: 3, name: "Autoclave A", batch: 12 } },
    "kit vinculado ao <b>Autoclave A</b>",
    [
      { label: "name", value: "Autoclave A" },
      { label: "batch", value: "12" },
    ],
  ],
  [
    "EQUIPMENT_CLEANING",
    "{entity} em limpeza no {equipment}",
    { equipment: { name: "Lavadora" } },
    "kit em limpeza no <b>Lavadora</b>",
    [{ label: "equipment", value: "Lavadora" }],
  ],
  ["FINISHED_SURGERY", "{entity} usado na cirurgia {surgery}", { surgery: 42 }, "kit usado na cirurgia {surgery}", [{ label: "surgery", value: "42" }]],
  ["INSPECTED", "{entity} inspecionado: {result}", { result: "true" }, "kit inspecionado: <b>SIM</b>", [{ label: "result", value: "Sim" }]],
  [
    "LOCATION_CHANGE",
    "{entity} movido para {location}",
    { location: { name: "Expurgo" }, locationId: 2 },
    "kit movido para <b>Expurgo</b>",
    [{ label: "location", value: "Expurgo" }],
  ],
  ["STATUS_CHANGE", "Status: {status}", { status: "unknown-status" }, "Status: <b>UNKNOWN-STATUS</b>", [{ label: "status", value: "unknown-status" }]],
];

describe("MaterialHistoryFormatter", () => {
  describe.each(TYPES)("%s", (code, template, newData, description, pairs) => {
    it.each([true, false])("reads the same whether it succeeded (%s); only the tag turns red on failure", (isSuccess) => {
      const record = history(code, template, newData, isSuccess);
      expect(MaterialHistoryFormatter.getDescription(record)).toBe(description);
      expect(MaterialHistoryFormatter.getHistoryData(newData, code)).toEqual(pairs);
      expect(historyTagPalette(record)).toBe(isSuccess ? "blue" : "red");
    });
  });

  it("gives an empty text without a description and leaves {entity} alone without a material type", () => {
    expect(MaterialHistoryFormatter.getDescription(history("CREATED", "", {}, true))).toBe("");
    expect(MaterialHistoryFormatter.getDescription(history("CREATED", "{entity} ok", {}, true, { id: 1 }))).toBe("{entity} ok");
  });

  it("names a kit item by its camel-cased type code, untranslated, and drops the name placeholder", () => {
    const record = history("STATUS_CHANGE", "{name} {entity} mudou para {status}", { status: { name: "Em uso" } }, true, KIT_ITEM);
    expect(MaterialHistoryFormatter.getDescription(record)).toBe("kitItem mudou para <b>Em uso</b>");
  });

  it.each([
    ["statusId beside status is dropped", { statusId: 2, status: { id: 2, name: "Disponível" } }, undefined, [{ label: "status", value: "Disponível" }]],
    ["material is dropped, data is unwrapped", { data: { material: { id: 1 }, name: "X" } }, undefined, [{ label: "name", value: "X" }]],
    ["an equipment object outside EQUIPMENT shows by its name", { equipment: { id: 3, name: "A", batch: 1 } }, undefined, [{ label: "equipment", value: "A" }]],
    ["a photo object gives its url", { photo: { url: "kits/1.png" } }, undefined, [{ label: "photo", value: "kits/1.png" }]],
    [
      "a list joins names, else labels",
      { medicalSpecialties: [{ name: "A" }, { label: "B" }, "C"] },
      undefined,
      [{ label: "medicalSpecialties", value: "A, B, C" }],
    ],
    [
      "an empty list and null give nothing",
      { items: [], doctor: null },
      undefined,
      [
        { label: "items", value: "" },
        { label: "doctor", value: "" },
      ],
    ],
    ["an ISO date under a date key is formatted", { createdAt: "2026-12-15T10:30:00" }, undefined, [{ label: "createdAt", value: "15/12/2026 - 10:30" }]],
    ["a text that is no date under a date key stays", { birthDate: "soon" }, undefined, [{ label: "birthDate", value: "soon" }]],
  ])("getHistoryData: %s", (_case, data, code, expected) => {
    expect(MaterialHistoryFormatter.getHistoryData(data, code)).toEqual(expected);
  });
});

describe("history markup", () => {
  it("renders bold as an element and an injected tag as visible text", () => {
    const html = renderToStaticMarkup(<BoldMarkup text={'Status <b>OK</b><br>next <img src=x onerror="alert(1)"> <script>alert(2)</script>'} />);
    expect(html).toBe("Status <b>OK</b><br/>next &lt;img src=x onerror=&quot;alert(1)&quot;&gt; &lt;script&gt;alert(2)&lt;/script&gt;");
  });

  it("a value holding markup stays text inside its bold element", () => {
    const record = history("UPDATED", "{entity} para {status}", { status: { name: '<img src=x onerror="alert(1)">' } }, true);
    const html = renderToStaticMarkup(<BoldMarkup text={MaterialHistoryFormatter.getDescription(record)} />);
    expect(html).toBe("kit para <b>&lt;img src=x onerror=&quot;alert(1)&quot;&gt;</b>");
  });
});

describe("history list rules", () => {
  const records = [history("CREATED", "{entity} criado", {}, true), history("UPDATED", "{entity} para {status}", { status: { name: "Disponível" } }, true)].map(
    (record, index) => ({ ...record, id: index + 1 }),
  );

  it.each([
    ["by description words from a bold value", "disponível", [2]],
    ["by the markup itself", "b", [2]],
    ["by the author", "ana", [1, 2]],
    ["trimmed and blank keeps all", "  ", [1, 2]],
  ])("search %s", (_case, term, ids) => {
    expect(searchHistories(records, term).map((record) => record.id)).toEqual(ids);
  });

  it("splits a kit's new data into its item lists, the rest of data and the other keys", () => {
    expect(splitNewData({ data: { createdKitItems: [{ id: 1 }], name: "X" }, note: "n" })).toEqual({
      kitItems: { createdKitItems: [{ id: 1 }], updatedKitItems: [], deletedKitItems: [] },
      restOfData: { name: "X" },
      otherKeys: { note: "n" },
    });
  });

  it.each([
    ["heavier means extra items", { currentWeight: 12, expectedWeight: 10 }, { extraItems: true, missingItems: false }],
    ["lighter means missing items", { currentWeight: 8, expectedWeight: 10 }, { extraItems: false, missingItems: true }],
    ["a missing item without weights", { missingKitItems: [{ id: 1, name: "PINÇA" }] }, { extraItems: false, missingItems: true }],
    ["equal weights and nothing missing", { currentWeight: 10, expectedWeight: 10 }, { extraItems: false, missingItems: false }],
  ])("divergence: %s", (_case, divergence, expected) => {
    expect(divergenceObservation(divergence)).toEqual(expected);
  });
});
