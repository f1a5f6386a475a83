// A moment the back-end sends in UTC shows its day and time in the kiosk's time zone, on screen
// and on paper: in São Paulo every moment after 21:00 already stands on the next day in UTC.
import { assert, eventually } from "../harness/expect.mjs";
import { AUTOCLAVE_A, batchRecord } from "../harness/equipmentBackend.mjs";
import { openEquipmentPage } from "../harness/equipment.mjs";
import { stockedExternalMaterial } from "../harness/externalMaterial.mjs";
import { printedDocuments } from "../harness/printing.mjs";
import { text, texts } from "../harness/screen.mjs";
import { materialCards, openStockPage } from "../harness/stock.mjs";

const timezoneId = "America/Sao_Paulo";
/** A local time in São Paulo (UTC-3, no summer time) as a date. @param {string} local "yyyy-MM-ddTHH:mm" */
const saoPaulo = (local) => new Date(`${local}:00.000-03:00`);

const KIT_TYPE = { id: 1, name: "Kit", code: "KIT" };
const kit = { id: 1, materialId: 101, name: "CAIXA 01", photo: null, barcode: "QV-1", materialType: KIT_TYPE, description: null, kitItems: [] };

/** The kit's one history record, created at `createdAt`. @param {any} backend @param {string} createdAt */
function seedKitWithOneHistory(backend, createdAt) {
  backend.seed("Kit", { data: { kit } });
  backend.seed("KitItemsWithPagination", { data: { kitItemsWithPagination: { total: 0, list: [] } } });
  backend.seed("MaterialHistories", {
    data: {
      materialHistories: [
        {
          id: 900,
          isSuccess: true,
          createdAt,
          materialId: kit.materialId,
          material: null,
          oldData: null,
          newData: { name: kit.name },
          historyType: { id: 1, code: "CREATED", name: "Criação", color: "green", description: "{entity} criado" },
          createdByUser: { id: 7, name: "Ana Souza", photo: null },
        },
      ],
    },
  });
}

export default [
  ...[
    { now: "2026-12-17T23:30", event: "2026-12-17T23:26", day: "Hoje", time: "23:26", details: "17/12/2026 - 23:26" },
    { now: "2026-12-18T00:01", event: "2026-12-17T23:56", day: "Ontem", time: "23:56", details: "17/12/2026 - 23:56" },
  ].map(({ now, event, day, time, details }) => ({
    name: `material history in São Paulo at ${now.slice(11)}: an event of ${event.slice(11)} reads "${day}" in the table and its day in the details`,
    async run(fixture) {
      const { backend } = fixture;
      seedKitWithOneHistory(backend, saoPaulo(event).toISOString());
      const { page, pageErrors } = await openStockPage(fixture, "/stock-view/kit/1/101", { timezoneId, clock: saoPaulo(now) });
      await page.getByTestId("tab-history").click();
      const row = page.getByTestId("history-row");
      await eventually(async () => (await row.count()) === 1, { message: "the history row" });
      assert.deepEqual(await texts(row.locator("td").first().locator("p")), [day, time]);

      await row.getByTestId("history-open").click();
      const dialog = page.getByTestId("material-history-details");
      await dialog.waitFor();
      assert.match(await text(dialog), new RegExp(`Data: ${details}`));
      assert.deepEqual(pageErrors, []);
    },
  })),
  {
    name: "external material receipt in São Paulo: a material created at 22:30 prints the day it was created on and that time",
    timeoutMs: 90_000,
    async run(fixture) {
      const { backend } = fixture;
      const motor = stockedExternalMaterial({ createdAt: saoPaulo("2025-03-10T22:30").toISOString() });
      backend.seed("ExternalMaterialsWithPagination", { data: { externalMaterialsWithPagination: { total: 1, list: [motor] } } });
      backend.seed("ExternalMaterial", { data: { externalMaterial: motor } });
      const { page, pageErrors } = await openStockPage(fixture, "/stock-list/external-materials", { prints: true, timezoneId });

      await materialCards(page).filter({ hasText: "motor ortopedico" }).click();
      await page.getByRole("button", { name: "Imprimir Material Externo" }).click();
      await page.getByRole("button", { name: "Imprimir comprovante" }).click();
      await eventually(async () => (await printedDocuments(page)).length === 1, { message: "the receipt printed" });
      const [receipt] = await printedDocuments(page);
      const creation = receipt.split("\n").filter((line) => line.includes("de criação"));
      assert.deepEqual(creation, ["Data de criação: 10/03/2025", "Hora de criação: 22:30"]);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "batch sheet in São Paulo: a cycle started at 22:30 is sterilised on that day and expires a month after it",
    async run(fixture) {
      const batches = [
        batchRecord({
          id: 30,
          batch: 40,
          status: "CLEANING",
          isCycleFinished: true,
          materialIds: [101],
          startDate: saoPaulo("2026-12-16T22:30").toISOString(),
          endDate: saoPaulo("2026-12-16T23:30").toISOString(),
        }),
      ];
      const { page, pageErrors } = await openEquipmentPage(fixture, `/equipment/batch-details/${AUTOCLAVE_A.id}/30`, { batches, timezoneId });
      await page.getByTestId("batch-cleaning-check").waitFor();
      // The sheet is laid out hidden, for the label printer: its text is what it prints.
      const sheet = await page.getByTestId("batch-sheet-page").first().textContent();
      assert.match(sheet ?? "", /Esterilização: 16\/12\/2026/);
      assert.match(sheet ?? "", /Validade: 16\/01\/2027/);
      assert.deepEqual(pageErrors, []);
    },
  },
];
