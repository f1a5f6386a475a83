// The back-end refusing one request at a time, as a person at the kiosk meets it: every refusal is
// shown with its error, a listing that fails offers to ask again (never its empty state), a look-up
// that fails ends its spinner, and nothing refused is kept or reported as a success.
import { typeCode } from "../harness/devices.mjs";
import { assert, eventually } from "../harness/expect.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { signedInUser } from "../harness/fixture.mjs";
import { failure, kitMaterial, openInspection, readKit, seedLookups } from "../harness/inspection.mjs";
import { EDITED_KIT, EDITED_KIT_INPUT, openEdit, tabsFooter } from "../harness/materialEdit.mjs";
import { printedDocuments, printLabelsThenStep, recordWebViewPrints } from "../harness/printing.mjs";
import { dialogWith, text, texts } from "../harness/screen.mjs";
import { stepper } from "../harness/stepper.mjs";
import { openSignedIn } from "../harness/support.mjs";
import { kitRecord, materialCards, openMaterial, openStockPage, seedKits } from "../harness/stock.mjs";

/** The query layer asks three more times before a listing counts as failed (1 s, 2 s and 4 s apart). */
const AFTER_RETRIES = { timeout: 25_000 };

const KIT_ITEM_TYPE = { id: 3, name: "Item do Kit", code: "KIT_ITEM" };
const KIT_ITEMS = [
  { id: 51, name: "PINÇA ANATÔMICA", barcode: "QV-51", photo: null, materialType: KIT_ITEM_TYPE },
  { id: 52, name: "TESOURA", barcode: null, photo: null, materialType: KIT_ITEM_TYPE },
];

/**
 * Answers an operation with `answer` unless refusing; each refusal carries the exception id.
 * @param {any} backend @param {string} operation @param {unknown} answer @param {string} exceptionId
 */
function refusable(backend, operation, answer, exceptionId) {
  const state = { refusing: true };
  backend.seed(operation, () => (state.refusing ? failure("INTERNAL_SERVER_ERROR", exceptionId) : answer));
  return state;
}

/** The kit page's kit and its two items. @param {any} backend @param {ReturnType<typeof kitRecord>} kit */
function seedKitPage(backend, kit) {
  backend.seed("Kit", { data: { kit } });
  backend.seed("KitItemsWithPagination", { data: { kitItemsWithPagination: { total: KIT_ITEMS.length, list: KIT_ITEMS } } });
  backend.seed("MaterialHistories", { data: { materialHistories: [] } });
}

const KIT = kitRecord(1, "CAIXA 01");

/**
 * Opens the kit page of CAIXA 01 with one of its requests refused until told otherwise.
 * @param {any} fixture @param {string} operation @param {unknown} answer @param {string} exceptionId @param {string} [profile]
 */
async function kitPageRefusing(fixture, operation, answer, exceptionId, profile = "ADMIN") {
  seedKitPage(fixture.backend, KIT);
  const refused = refusable(fixture.backend, operation, answer, exceptionId);
  const { page } = await openStockPage(fixture, "/stock-view/kit/1/101", { profile });
  return { page, refused };
}

/** The failure a view shows in its content's place, once its request gave up. @param {import("playwright-core").Page} page */
async function requestFailure(page) {
  const shown = page.getByTestId("request-failure");
  const empty = page.getByText(/^Nenhum .* encontrado$/).or(page.getByTestId("material-grid-fallback"));
  await shown.or(empty).first().waitFor(AFTER_RETRIES);
  assert.deepEqual(await empty.allInnerTexts(), [], "a failed listing never reads as an empty one");
  return shown;
}

/**
 * The refusal shown over a screen (the dialog whose content bears `testId`) with its exception id.
 * @param {import("playwright-core").Page} page @param {string} testId @param {{ timeout?: number }} [wait]
 */
async function refusal(page, testId, wait) {
  const content = page.getByTestId(testId);
  await content.waitFor(wait);
  return { shown: page.getByRole("dialog").filter({ has: content }), exceptionId: await text(content.getByTestId("exception-id")) };
}

export default [
  {
    name: 'kit edit: a refused UpdateKitBarcode shows its error and exception id; the form keeps the kit\'s code, so "Salvar" sends that code, not the refused one',
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      backend.seed("Kit", { data: { kit: EDITED_KIT } });
      backend.seed("Material", failure("NOT_FOUND", "ex-nf"));
      backend.seed("UpdateKitBarcode", failure("INTERNAL_SERVER_ERROR", "EXC-CODE"));
      backend.seed("UpdateKit", { data: { updateKit: { id: 40, name: "kit parto" } } });
      const { page, pageErrors } = await openEdit(launch, backend, "/edit/kit/40");
      await page.getByTestId("edit-kit-details").waitFor();

      await page.getByTestId("change-kit-code").click();
      const codeDialog = page.getByTestId("kit-code-dialog");
      await codeDialog.getByTestId("registration-qr-read").waitFor();
      await typeCode(page, "cme-99");
      const { shown, exceptionId } = await refusal(page, "kit-code-failure");
      assert.equal(exceptionId, "EXC-CODE");
      assert.equal(await page.getByText("QR Code Alterado").count(), 0, "no success for a refused code");
      await shown.getByRole("button", { name: "Fechar", exact: true }).click();
      await shown.waitFor({ state: "detached" });
      assert.equal(await text(codeDialog.getByTestId("continue-with-code").locator("span")), "CME-40", "the code dialog stays, offering the kit's own code");
      await page.getByRole("dialog").filter({ has: codeDialog }).getByRole("button", { name: "Sair" }).click();
      await codeDialog.waitFor({ state: "detached" });

      await tabsFooter(page).pressSave();
      await dialogWith(page, "Kit Atualizado").waitFor();
      assert.deepEqual(
        backend.requests("UpdateKitBarcode").map((request) => request.variables),
        [{ id: 40, barcode: "CME-99", source: KIOSK_NAME }],
      );
      assert.equal(backend.requests("UpdateKit")[0].variables.input.barcode, EDITED_KIT_INPUT.barcode, "the kit is saved with the code it has");
      assert.deepEqual(pageErrors, []);
    },
  },
  ...[
    {
      place: "the stock list's details dialog",
      async open(fixture) {
        seedKits(fixture.backend, 3);
        seedKitPage(fixture.backend, KIT);
        const { page } = await openStockPage(fixture, "/stock-list/kits", { profile: "ADMIN" });
        await openMaterial(page, "CAIXA 01");
        return page;
      },
    },
    {
      place: "the kit's stock-view page",
      async open(fixture) {
        seedKitPage(fixture.backend, KIT);
        const { page } = await openStockPage(fixture, "/stock-view/kit/1/101", { profile: "ADMIN" });
        return page;
      },
    },
  ].map(({ place, open }) => ({
    name: `${place}: a refused DeleteKit shows its error with the exception id over the confirmation, whose retry deletes the kit`,
    async run(fixture) {
      const { backend } = fixture;
      const deletion = refusable(backend, "DeleteKit", { data: { deleteKit: { id: 1, name: "CAIXA 01" } } }, "EXC-DEL");
      const page = await open(fixture);
      const consoleLines = [];
      page.on("console", (message) => consoleLines.push(message.text()));
      await page.getByTestId("kit-details-card").waitFor();
      await page.getByTestId("admin-footer").getByRole("button", { name: "Excluir", exact: true }).click();
      const confirmation = dialogWith(page, "Você tem certeza que deseja excluir");
      await confirmation.getByRole("button", { name: "Excluir", exact: true }).click();

      const { shown, exceptionId } = await refusal(page, "deletion-failure");
      assert.equal(exceptionId, "EXC-DEL");
      assert.equal(await page.getByText("foi excluído com sucesso").count(), 0);
      assert.deepEqual(
        consoleLines.filter((line) => line.startsWith("DeleteKit failed:")).map((line) => /EXC-DEL/.test(line) && !/variables|request/i.test(line.slice(17))),
        [true],
        `one console line with the exception id and nothing of the request (logged: ${consoleLines.join(" | ")})`,
      );
      await shown.getByRole("button", { name: "Fechar", exact: true }).click();
      await shown.waitFor({ state: "detached" });
      await confirmation.getByRole("button", { name: "Excluir", exact: true }).waitFor();

      deletion.refusing = false;
      await confirmation.getByRole("button", { name: "Excluir", exact: true }).click();
      await dialogWith(page, "foi excluído com sucesso").waitFor();
      assert.deepEqual(
        backend.requests("DeleteKit").map((request) => request.variables.id),
        [1, 1],
      );
    },
  })),
  {
    name: 'kit list: a failing KitsWithPagination shows "Erro ao carregar dados" and its retry, never "Nenhum material encontrado"; the retry lists the kits',
    timeoutMs: 90_000,
    async run(fixture) {
      const { backend } = fixture;
      const kits = Array.from({ length: 14 }, (_, index) => kitRecord(index + 1, `CAIXA ${String(index + 1).padStart(2, "0")}`));
      const listing = refusable(backend, "KitsWithPagination", { data: { kitsWithPagination: { total: kits.length, list: kits.slice(0, 12) } } }, "EXC-LIST");
      const { page, pageErrors } = await openStockPage(fixture, "/stock-list/kits");
      const shown = await requestFailure(page);
      assert.equal(await text(shown.getByRole("heading").first()), "Erro ao carregar dados");
      assert.equal(await text(shown.getByTestId("exception-id")), "EXC-LIST");
      for (const empty of ["Nenhum", "Tente ajustar os filtros"]) assert.equal(await page.getByText(empty).count(), 0, `no "${empty}…" for a failure`);
      assert.equal(await page.getByTestId("paginator").count(), 0, "no paginator over a list that could not be read");

      listing.refusing = false;
      await shown.getByRole("button", { name: "Tentar novamente" }).click();
      await eventually(async () => (await materialCards(page).count()) === 12, { message: "the kits listed on the retry" });
      assert.equal(await page.getByTestId("request-failure").count(), 0);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "kit page: a failing KitItemsWithPagination shows its error and retry, not the no-item text; a failing Kit shows its error with no Excluir or Editar",
    timeoutMs: 120_000,
    async run(fixture) {
      const items = await kitPageRefusing(fixture, "KitItemsWithPagination", { data: { kitItemsWithPagination: { total: 2, list: KIT_ITEMS } } }, "EXC-ITEMS");
      const { page } = items;
      await page.getByTestId("kit-details-card").waitFor();
      const itemsFailure = await requestFailure(page);
      assert.equal(await text(itemsFailure.getByTestId("exception-id")), "EXC-ITEMS");
      assert.equal(await page.getByTestId("material-grid-fallback").count(), 0, "a failed listing is no kit without items");
      items.refused.refusing = false;
      await itemsFailure.getByRole("button", { name: "Tentar novamente" }).click();
      await eventually(async () => (await page.getByTestId("kit-item-card").count()) === 2, { message: "the kit's items on the retry" });

      const other = await kitPageRefusing(fixture, "Kit", { data: { kit: KIT } }, "EXC-KIT");
      const kitFailure = await requestFailure(other.page);
      assert.equal(await text(kitFailure.getByTestId("exception-id")), "EXC-KIT");
      assert.equal(await other.page.getByTestId("kit-details-card").count(), 0, "no blank card");
      assert.deepEqual(await texts(other.page.getByTestId("admin-footer").getByRole("button")), ["Sair"], "nothing to delete or edit");
      other.refused.refusing = false;
      await kitFailure.getByRole("button", { name: "Tentar novamente" }).click();
      await other.page.getByTestId("kit-details-card").waitFor();
      await eventually(async () => (await texts(other.page.getByTestId("admin-footer").getByRole("button"))).length === 3, {
        message: "delete and edit back with the kit",
      });
    },
  },
  {
    name: "kit page: an item card whose KitItem look-up fails ends its spinner in the error with the exception id; the retry opens the item",
    timeoutMs: 90_000,
    async run(fixture) {
      const kitItem = { id: 51, name: "PINÇA ANATÔMICA", shortName: "PINÇA", isPackage: false, barcode: "QV-51", photo: null, kit: KIT };
      const { page, refused } = await kitPageRefusing(fixture, "KitItem", { data: { kitItem } }, "EXC-KITITEM", "CME");
      await page.getByTestId("kit-item-card").filter({ hasText: "PINÇA ANATÔMICA" }).click();
      const { shown, exceptionId } = await refusal(page, "kit-item-failure", AFTER_RETRIES);
      assert.equal(exceptionId, "EXC-KITITEM");
      refused.refusing = false;
      await shown.getByRole("button", { name: "Tentar novamente" }).click();
      await page.getByTestId("kit-item-dialog").waitFor();
      await page.getByTestId("kit-item-dialog").getByText("PINÇA ANATÔMICA").first().waitFor();
    },
  },
  {
    name: "kit receipt: a refused InspectionMaterialPrintTag after the item list printed is shown with the kit's name and exception id before the final view",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      const emptyKit = kitMaterial({ barcode: "KIT-300", reference: { kitItems: [] } });
      seedLookups(backend, [emptyKit]);
      backend.seed("InspectMaterial", { data: { inspectMaterial: { id: 500, name: "Kit Curativo" } } });
      backend.seed("InspectionMaterialPrintTag", [
        { data: { inspectionMaterialPrintTag: { id: 500, name: "Kit Curativo" } } },
        failure("INTERNAL_SERVER_ERROR", "EXC-TAG"),
      ]);
      const { page, bridge } = await openInspection(launch, backend, "/inspection-qrcode", {
        beforeOpen: async (page) => {
          await page.clock.install();
          await recordWebViewPrints(page);
        },
      });
      await readKit(page, "KIT-300");
      await stepper.waitForStep(page, 1);
      await stepper.next(page);
      await page.getByText("Inspeção Concluída com Sucesso!").waitFor();
      await stepper.next(page);
      await stepper.waitForStep(page, 3);
      await printLabelsThenStep(page, bridge, { next: 4 });

      await page.getByTestId("print-list").click();
      await page.getByTestId("kit-receipt-print").waitFor();
      await page.clock.fastForward(600);
      await eventually(async () => (await printedDocuments(page)).length > 0, { message: "the item list printed" });
      const shown = page.getByTestId("tag-failure-dialog");
      await shown.waitFor();
      assert.deepEqual(await texts(shown.getByTestId("tag-failure")), [`${emptyKit.name} (EXC-TAG)`]);
      assert.equal(backend.requests("InspectionMaterialPrintTag").length, 2);
      await shown.getByRole("button", { name: "OK" }).click();
      await page.getByTestId("inspection-final").waitFor();
    },
  },

  ...[
    { path: "/dashboard", operation: "Dashboard" },
    { path: "/dashboard/materials-in-stock", operation: "MaterialsWithPagination" },
    { path: "/dashboard/surgeries-done", operation: "SurgeriesWithPagination" },
    { path: "/equipment", operation: "EquipmentsWithPagination" },
    { path: "/equipment/history", operation: "EquipmentBatchesWithPagination" },
    { path: "/support/tickets", operation: "GlpiTickets" },
    { path: "/edit/kit/40", operation: "Kit", profile: "ADMIN" },
    { path: "/edit/item/12", operation: "Item", profile: "ADMIN" },
    { path: "/edit/equipment/3", operation: "EquipmentWithBatches", profile: "ADMIN" },
  ].map(({ path, operation, profile = "CME" }) => ({
    name: `${path}: a failing ${operation} shows "Erro ao carregar dados" and its retry, neither an empty list nor a page not found`,
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      backend.seed(operation, failure("INTERNAL_SERVER_ERROR", `EXC-${operation.toUpperCase()}`));
      const { page, pageErrors } = await openSignedIn(launch, path, { backend, authUser: signedInUser({ code: profile }) });
      const notFound = page.getByTestId("not-found-page");
      await page.getByTestId("request-failure").or(notFound).first().waitFor(AFTER_RETRIES);
      assert.equal(await notFound.count(), 0, "a failed load is no missing record");
      const shown = await requestFailure(page);
      assert.equal(await text(shown.getByTestId("exception-id")), `EXC-${operation.toUpperCase()}`);
      assert.equal(await text(shown.getByRole("heading").first()), "Erro ao carregar dados");
      const asked = backend.requests(operation).length;
      await shown.getByRole("button", { name: "Tentar novamente" }).click();
      await eventually(() => backend.requests(operation).length > asked, { message: "asked again" });
      assert.deepEqual(pageErrors, []);
    },
  })),
];
