// The screens at a hospital's sizes: every list a screen reads from the back-end seeded with more
// rows than the screen holds, swiped to its end by a finger, its last row reached and pressable.
import { afterRenders, assert, eventually, waitForPath } from "../harness/expect.mjs";
import { typeCode } from "../harness/devices.mjs";
import { faceVideo } from "../harness/fakeCamera.mjs";
import { KIOSK_NAME, signedInUser } from "../harness/fixture.mjs";
import { closeKeyboard, openKeyboardPanel, typeInField } from "../harness/keyboardReach.mjs";
import { EDITED_ITEM, EDITED_KIT, openEdit, openTab } from "../harness/materialEdit.mjs";
import { seedChoiceLists, waitForStep } from "../harness/registration.mjs";
import { tapAt } from "../harness/placement.mjs";
import { field } from "../harness/screen.mjs";
import { kitRecord, materialCards, openMaterial, openStockPage, seedKitOfTwentyItems, seedKits, waitForListRequest } from "../harness/stock.mjs";
import { patientRecord, openPatients, surgeryRecord } from "../harness/patients.mjs";
import { waitingTriages } from "../harness/triage.mjs";
import { openSurgery } from "../harness/surgery.mjs";
import { waitingSurgeries } from "../harness/surgeryBackend.mjs";
import { reachable, swipeToAndTap, swipeUntil } from "../harness/swipe.mjs";
import { catalogueNames, drawnFieldEdges, shownSuggestions, suggestionList, swipeSuggestionsToEnd } from "../harness/suggestions.mjs";
import { openSignedIn } from "../harness/support.mjs";
import { openMarathonPage } from "../harness/marathon.mjs";
import { MARATHON_MATERIALS, marathonEntry, marathonRecord } from "../harness/marathonBackend.mjs";
import { openEquipmentPage, stepperNext } from "../harness/equipment.mjs";
import { AUTOCLAVE_A, batchRecord } from "../harness/equipmentBackend.mjs";

const TICKET = { content: "[Created by: Ana Souza - CME]\n\nA impressora não imprime", status: 2, date: "2026-12-15T09:00:00Z", documents: [] };
const notFound = { errors: [{ message: "QR Code not found", code: "NOT_FOUND", exceptionId: "ex-nf", data: {} }] };

/** Serves `rows` page by page, as the request's `skip` and `take` ask (twelve at a time without them). */
function seedPaged(backend, operation, field, rows) {
  backend.seed(operation, ({ variables }) => {
    const skip = variables.skip ?? 0;
    return { data: { [field]: { total: rows.length, list: rows.slice(skip, skip + (variables.take ?? 12)) } } };
  });
}

/** Item registration at its form, with a catalogue of 45 pinças and 15 tesouras (and the other answers given). */
async function openItemForm(launch, backend, seeds = {}) {
  seedChoiceLists(backend);
  for (const [operation, answer] of Object.entries(seeds)) backend.seed(operation, answer);
  backend.seed("ItemNames", { data: { itemNames: [...catalogueNames("Pinça", 45), ...catalogueNames("Tesoura", 15, 46)] } });
  backend.seed("Material", notFound);
  const opened = await openSignedIn(launch, "/register/item", { backend, camera: faceVideo("good") });
  await opened.page.getByTestId("registration-qr-read").waitFor();
  await typeCode(opened.page, "cme-100");
  await waitForStep(opened.page, 1);
  return opened;
}

const errorPageShown = async (page) => (await page.getByText("Ops, um erro ocorreu!").count()) > 0;

/** The route's error page has not taken the screen's place. */
async function assertScreenStands(page) {
  await afterRenders(page);
  assert.equal(await errorPageShown(page), false, "the error page in place of the screen");
}

/** Taps a name drawn in the open list and checks the field took it, with no error page over the screen. */
async function tapSuggestion(page, name, choice) {
  await tapAt(page, suggestionList(page).getByText(choice, { exact: true }));
  await eventually(async () => (await field(page, name).inputValue()) === choice, { message: `"${choice}" in the field` });
}

export default [
  {
    name: "item name with a real catalogue: the names typed on the keys narrow it to 45, swiped they show 20, 40 and then 45, and the last one tapped fills the field",
    async run({ launch, backend }) {
      const { page, pageErrors } = await openItemForm(launch, backend);
      await typeInField(page, field(page, "name"), "pin");
      const searched = () => backend.requests("ItemNames").some((r) => r.variables.search === "pin");
      const answered = async () => searched() && (await shownSuggestions(page)) > 0;
      await eventually(async () => (await errorPageShown(page)) || answered(), { message: "the names found for the typed ones" });
      await assertScreenStands(page);
      assert.deepEqual(await swipeSuggestionsToEnd(page, "Pinça 45"), [20, 40, 45]);
      await tapSuggestion(page, "name", "Pinça 45");
      await assertScreenStands(page);
      assert.deepEqual(pageErrors.map(String), []);
    },
  },
  {
    name: "item name with a real catalogue: with no key typed, the whole list swiped to its end grows by twenty and a name tapped there fills the field",
    async run({ launch, backend }) {
      const { page, pageErrors } = await openItemForm(launch, backend);
      await tapAt(page, field(page, "name"));
      await openKeyboardPanel(page).waitFor();
      assert.deepEqual(await swipeSuggestionsToEnd(page, "Tesoura 15"), [20, 40, 60]);
      await tapSuggestion(page, "name", "Tesoura 15");
      assert.deepEqual(pageErrors.map(String), []);
    },
  },
  {
    name: "suggestion fields on the edit screens and the manual label: a tap anywhere on what is drawn as the field opens its keyboard and its names",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      backend.seed("Item", { data: { item: EDITED_ITEM } });
      backend.seed("Kit", { data: { kit: EDITED_KIT } });
      const edit = (await openEdit(launch, backend, "/edit/item/12")).page;
      const kitItemDialog = edit.getByTestId("kit-item-edit-dialog");
      const labels = signedInUser();
      labels.user.currentProfile.modules.push({ name: "Etiqueta", path: "/manual-label" });
      /** @type {[string, () => Promise<import("playwright-core").Page>, (page: import("playwright-core").Page) => import("playwright-core").Locator[]][]} */
      const screens = [
        [
          "the item's edit screen",
          async () => {
            await edit.getByTestId("edit-item-details").waitFor();
            return edit;
          },
          (page) => ["name", "supplier", "doctor"].map((name) => field(page, name)),
        ],
        [
          "the kit's edit screen",
          async () => {
            await edit.goto("/edit/kit/40");
            await edit.getByTestId("edit-kit-details").waitFor();
            return edit;
          },
          (page) => ["supplier", "doctor"].map((name) => field(page, name)),
        ],
        [
          "the kit item's editor",
          async () => {
            await closeKeyboard(edit);
            await openTab(edit, "items");
            await edit.getByTestId("image-card").filter({ hasText: "caixa" }).getByTestId("image-card-edit").click();
            await edit.getByTestId("kit-item-code-dialog").getByTestId("continue-with-code").click();
            await kitItemDialog.waitFor();
            return edit;
          },
          () => [kitItemDialog.locator('input[name$=".name"]')],
        ],
        [
          "the manual label",
          async () => {
            await edit.close();
            const { page } = await launch({ authUser: labels });
            await page.goto("/manual-label");
            await page.getByTestId("manual-label-register").waitFor();
            return page;
          },
          (page) => [field(page, "name")],
        ],
      ];
      for (const [screen, open, inputsOf] of screens) {
        const page = await open();
        for (const input of inputsOf(page)) {
          const edges = (await drawnFieldEdges(input)).length;
          for (let edge = 0; edge < edges; edge += 1) {
            if ((await openKeyboardPanel(page).count()) > 0) await closeKeyboard(page);
            await page.evaluate(() => /** @type {HTMLElement | null} */ (document.activeElement)?.blur());
            // Where the field is drawn now: the last tap's keyboard moved the page, and its close moves it back.
            const point = (await drawnFieldEdges(input))[edge];
            await page.mouse.click(point.x, point.y);
            const where = `${screen}, "${await input.getAttribute("name")}" tapped at (${point.x}, ${point.y}) on ${point.what}`;
            await eventually(() => input.evaluate((element) => element === document.activeElement), {
              message: `${where}: the field typed into`,
              timeoutMs: 3000,
            });
            await openKeyboardPanel(page).waitFor();
            await suggestionList(page).waitFor();
          }
        }
      }
    },
  },
  {
    name: "stock lists at size: each page swiped to its last card and its paginator, whose next page asks for the rows after the first twelve",
    timeoutMs: 90_000,
    async run(fixture) {
      const { backend } = fixture;
      const itemType = { id: 2, name: "Item", code: "ITEM" };
      const externalType = { id: 5, name: "Material Externo", code: "EXTERNAL_MATERIAL" };
      const materials = (type, stem) => catalogueNames(stem, 30).map((row) => ({ ...row, materialId: 200 + row.id, photo: null, materialType: type }));
      seedPaged(
        backend,
        "KitsWithPagination",
        "kitsWithPagination",
        catalogueNames("CAIXA", 30).map((row) => kitRecord(row.id, row.name)),
      );
      seedPaged(backend, "ItemsWithPagination", "itemsWithPagination", materials(itemType, "PINÇA"));
      seedPaged(backend, "ExternalMaterialsWithPagination", "externalMaterialsWithPagination", materials(externalType, "MOTOR"));
      for (const [path, operation, last] of [
        ["/stock-list/kits", "KitsWithPagination", "CAIXA"],
        ["/stock-list-light/kits", "KitsWithPagination", "CAIXA"],
        ["/stock-list/items", "ItemsWithPagination", "PINÇA"],
        ["/stock-list/external-materials", "ExternalMaterialsWithPagination", "MOTOR"],
      ]) {
        const { page } = await openStockPage(fixture, path);
        const cards = materialCards(page);
        await eventually(async () => (await cards.count()) === 12, { message: `${path}: twelve cards` });
        const screen = page.getByTestId("material-grid").first();
        await swipeUntil(page, screen, () => reachable(cards.filter({ hasText: `${last} 12` })), { what: `${path}: the twelfth card` });
        await swipeToAndTap(page, screen, page.getByTestId("paginator-next"), `${path}: the next page`);
        await waitForListRequest(backend, operation, (variables) => variables.skip === 12 && variables.take === 12, `${path}: the second page`);
        await swipeUntil(page, screen, () => reachable(cards.filter({ hasText: `${last} 24` })), { what: `${path}: the second page's last card` });
        await page.close();
      }
    },
  },
  {
    name: "patient lists at size: the patients, the triage and the surgery sections swiped to their last person and their next page",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      const patients = catalogueNames("Paciente", 30).map((row) => patientRecord({ id: row.id, name: row.name }));
      seedPaged(backend, "Patients", "patients", patients);
      seedPaged(backend, "PendingTriagesWithPagination", "pendingTriagesWithPagination", waitingTriages(20));
      seedPaged(backend, "FinishedTriagesWithPagination", "finishedTriagesWithPagination", []);
      /** @type {[string, () => Promise<{ page: import("playwright-core").Page }>, string, string, string][]} */
      const lists = [
        ["/patient/list", () => openPatients(launch, backend, "/patient/list"), "patient-list-screen", "patient-list-card", "Patients"],
        ["/triage", () => openPatients(launch, backend, "/triage"), "patient-section-Pending", "person-card", "PendingTriagesWithPagination"],
        [
          "/surgery",
          () => openSurgery(launch, backend, { surgeries: waitingSurgeries(20) }),
          "patient-section-Pending",
          "person-card",
          "PendingSurgeriesWithPagination",
        ],
      ];
      for (const [path, open, section, row, operation] of lists) {
        const { page } = await open();
        const list = page.getByTestId(section);
        const rows = list.getByTestId(row);
        await rows.first().waitFor();
        const take = backend.requests(operation).at(-1).variables.take;
        await eventually(async () => (await rows.count()) === take, { message: `${path}: a full page of ${take}` });
        assert.ok(take > 0 && take < 20, `${path}: pages of ${take}`);
        await swipeUntil(page, list, () => reachable(rows.last()), { what: `${path}: the page's last person` });
        await swipeToAndTap(page, list, list.getByTestId("paginator-next"), `${path}: the next page`);
        await waitForListRequest(backend, operation, (variables) => variables.skip === take, `${path}: the second page`);
        await page.close();
      }
    },
  },
  {
    name: "a select at size: thirty item types swiped to the last one, which a tap chooses",
    async run({ launch, backend }) {
      const { page, pageErrors } = await openItemForm(launch, backend, { ItemTypes: { data: { itemTypes: catalogueNames("Tipo", 30) } } });
      await page.getByTestId("select-trigger-itemType").click();
      const options = page.getByRole("listbox");
      await options.getByRole("option").first().waitFor();
      await swipeToAndTap(page, options, options.getByRole("option", { name: "Tipo 30", exact: true }), "the last item type");
      await eventually(async () => (await page.getByTestId("select-value-itemType").innerText()).trim() === "TIPO 30", { message: "the last type chosen" });
      assert.deepEqual(pageErrors.map(String), []);
    },
  },
  {
    name: "support lists at size: the tickets and the suggestions swiped to their last card, the paginator's next page asking for the nine after",
    async run({ launch, backend }) {
      const tickets = catalogueNames("Chamado", 20).map((row) => ({ ...TICKET, id: row.id, name: row.name }));
      backend.seed("GlpiTickets", ({ variables }) => {
        const { skip = 0, take = 9 } = variables.searchInput ?? {};
        return { data: { glpiTickets: { total: tickets.length, list: tickets.slice(skip, skip + take) } } };
      });
      const { page } = await openSignedIn(launch, "/support/tickets", { backend });
      for (const path of ["/support/tickets", "/support/suggestions"]) {
        if (new URL(page.url()).pathname !== path) await page.goto(path);
        const list = page.getByTestId("ticket-list");
        const cards = list.getByTestId("ticket-card");
        await eventually(async () => (await cards.count()) === 9, { message: `${path}: nine cards` });
        await swipeUntil(page, list, () => reachable(cards.last()), { what: `${path}: the ninth card` });
        const asked = backend.requests("GlpiTickets").length;
        await tapAt(page, page.getByTestId("paginator-next"));
        await eventually(
          () =>
            backend
              .requests("GlpiTickets")
              .slice(asked)
              .some((r) => r.variables.searchInput.skip === 9 && r.variables.searchInput.take === 9),
          {
            message: `${path}: the second page`,
          },
        );
        await eventually(async () => (await cards.first().innerText()).includes("CHAMADO 10") || (await cards.first().innerText()).includes("Chamado 10"), {
          message: `${path}: the second page shown`,
        });
        await swipeUntil(page, list, () => reachable(cards.last()), { what: `${path}: the second page's last card` });
      }
    },
  },
  {
    name: "the marathon's materials, its start's picker and the equipment list at size: each swiped to its last row, which a tap meets, and the picker's next page",
    async run(fixture) {
      const materials = catalogueNames("Kit Catarata", 24, 401).map((row) => ({
        materialId: row.id,
        isReceived: true,
        nonReceivedReason: null,
        isDispatched: null,
        nonDispatchedReason: null,
        material: { ...MARATHON_MATERIALS[0], id: row.id, barcode: `KIT-${row.id}`, name: row.name },
      }));
      const current = marathonRecord({ startedAt: "2026-12-15T10:00:00.000Z", materials });
      const marathon = await openMarathonPage(fixture, "/surgery-marathon/details", { current });
      const grid = marathon.page.getByTestId("marathon-details").getByTestId("marathon-material-grid").last();
      const cards = grid.getByTestId("material-card");
      await eventually(async () => (await cards.count()) === 24, { message: "the marathon's 24 materials" });
      await swipeUntil(marathon.page, grid, () => reachable(cards.filter({ hasText: "Kit Catarata 24" })), { what: "the marathon's last material" });
      await marathon.page.close();

      // The start's picker of materials to add by hand, served twelve a page.
      const catalogue = catalogueNames("Kit Pterígio", 30, 501).map((row) => ({
        ...MARATHON_MATERIALS[1],
        id: row.id,
        barcode: `KIT-${row.id}`,
        name: row.name,
      }));
      const start = await openMarathonPage(fixture, "/surgery-marathon/start", {
        current: marathonRecord({ materials: [marathonEntry(301)] }),
        seeds: {
          MaterialsWithPagination: ({ variables }) => {
            const skip = variables.skip ?? 0;
            return { data: { materialsWithPagination: { total: catalogue.length, list: catalogue.slice(skip, skip + (variables.take ?? 12)) } } };
          },
        },
      });
      await stepperNext(start.page);
      await start.page.getByTestId("marathon-read-step").waitFor();
      await start.page.getByTestId("marathon-add-manually").click();
      const picked = start.page.getByTestId("marathon-picker-row");
      await picked.first().waitFor();
      const pickerTake = fixture.backend.requests("MaterialsWithPagination").at(-1).variables.take;
      await eventually(async () => (await picked.count()) === pickerTake, { message: `the picker's page of ${pickerTake}` });
      const picker = picked.first().locator("..");
      await swipeToAndTap(start.page, picker, picked.last(), "the picker's last material");
      // Ticked, it lets the picker confirm.
      await eventually(async () => !(await start.page.getByTestId("stepper-next").isDisabled()), { message: "the last material ticked" });
      await swipeToAndTap(start.page, picker, start.page.getByTestId("paginator-next"), "the picker's next page");
      await waitForListRequest(fixture.backend, "MaterialsWithPagination", (variables) => variables.skip === pickerTake, "the picker's second page");
      await start.page.close();

      const equipments = catalogueNames("Autoclave", 20, 60).map((row) => ({ ...AUTOCLAVE_A, id: row.id, name: row.name }));
      const { page } = await openEquipmentPage(fixture, "/equipment", { equipments });
      const rows = page.getByTestId("equipment-row");
      await rows.first().waitFor();
      const take = fixture.backend.requests("EquipmentsWithPagination").at(-1).variables.take;
      await eventually(async () => (await rows.count()) === take, { message: `a full page of ${take} equipments` });
      await swipeToAndTap(page, page.getByRole("table"), rows.last(), "the page's last equipment");
      await waitForPath(page, `/equipment/details/${60 + take - 1}`);
    },
  },
  {
    name: "batch histories at size: the equipment's and the whole history swiped to their last batch, which opens, and their next page",
    timeoutMs: 90_000,
    async run(fixture) {
      const batches = Array.from({ length: 30 }, (_, index) =>
        batchRecord({
          id: 100 + index,
          batch: 200 + index,
          status: "SUCCESS",
          isSuccess: true,
          createdAt: `2026-12-01T10:${String(index).padStart(2, "0")}:00.000Z`,
        }),
      );
      /** @type {[string, string, string | null][]} */
      const histories = [
        ["/equipment/history", "EquipmentBatchesWithPagination", null],
        [`/equipment/details/${AUTOCLAVE_A.id}`, "BatchesByEquipmentWithPagination", "tab-equipment:history"],
      ];
      for (const [path, operation, tab] of histories) {
        const { page } = await openEquipmentPage(fixture, path, { batches });
        if (tab) await page.getByTestId(tab).click();
        const rows = page.getByTestId("batch-row");
        await rows.first().waitFor();
        const take = fixture.backend.requests(operation).at(-1).variables.take;
        await eventually(async () => (await rows.count()) === take, { message: `${path}: a full page of ${take} batches` });
        const table = page.getByRole("table");
        await swipeUntil(page, table, () => reachable(rows.last().getByTestId("batch-row-open")), { what: `${path}: the page's last batch` });
        await swipeToAndTap(page, table, page.getByTestId("paginator-next"), `${path}: the next page`);
        await waitForListRequest(fixture.backend, operation, (variables) => variables.skip === take, `${path}: the second page`);
        await eventually(async () => (await rows.count()) === Math.min(take, 30 - take), { message: `${path}: the second page's batches` });
        await swipeToAndTap(page, table, rows.last().getByTestId("batch-row-open"), `${path}: the second page's last batch`);
        await eventually(() => new URL(page.url()).pathname.startsWith("/equipment/batch-details/"), { message: `${path}: the batch opened` });
        await page.close();
      }
    },
  },
  {
    name: "the kit's doctor and the manual label's name with real catalogues: each list swiped to its 45th name, which a tap puts in the field",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      seedChoiceLists(backend);
      backend.seed("Material", notFound);
      backend.seed("Doctors", { data: { doctors: catalogueNames("Dr. Luz", 45) } });
      backend.seed("ManualLabelNames", { data: { manualLabelNames: catalogueNames("Etiqueta", 45) } });
      const localConfig = { serverAddress: backend.url, name: KIOSK_NAME, qrCodePrefix: "CME" };
      const kit = await openSignedIn(launch, "/register/kit", { backend, camera: faceVideo("good"), localConfig });
      await kit.page.getByTestId("registration-qr-read").waitFor();
      await typeCode(kit.page, "cme-500");
      await waitForStep(kit.page, 1);
      const user = signedInUser();
      user.user.currentProfile.modules.push({ name: "Etiqueta", path: "/manual-label" });
      /** @type {[string, () => Promise<import("playwright-core").Page>, string, string][]} */
      const fields = [
        ["the kit's doctor", async () => kit.page, "doctor", "Dr. Luz 45"],
        [
          "the manual label's name",
          async () => {
            await kit.page.close();
            const { page } = await launch({ authUser: user });
            await page.goto("/manual-label");
            await page.getByTestId("manual-label-register").waitFor();
            return page;
          },
          "name",
          "Etiqueta 45",
        ],
      ];
      for (const [what, open, name, last] of fields) {
        const page = await open();
        await tapAt(page, field(page, name));
        assert.deepEqual(await swipeSuggestionsToEnd(page, last), [20, 40, 45], what);
        await tapSuggestion(page, name, last);
        await assertScreenStands(page);
      }
    },
  },
  {
    name: "a kit's twenty items at size, on the stock view's kit page and in the details over the kit list: swiped to the ninth card and the paginator above the footer, whose next page asks for the nine after",
    timeoutMs: 90_000,
    async run(fixture) {
      const { backend } = fixture;
      seedKits(backend, 1);
      seedKitOfTwentyItems(backend, kitRecord(1, "CAIXA 01"));
      /** @type {[string, (page: import("playwright-core").Page) => Promise<unknown>][]} */
      const places = [
        ["/stock-view/kit/1/101", async () => {}],
        ["/stock-list/kits", (page) => openMaterial(page, "CAIXA 01")],
      ];
      for (const [path, open] of places) {
        const { page } = await openStockPage(fixture, path, { profile: "ADMIN" });
        await open(page);
        const cards = page.getByTestId("kit-item-card");
        await eventually(async () => (await cards.count()) === 9, { message: `${path}: the first nine items` });
        const items = page.getByTestId("kit-details");
        await swipeUntil(page, items, () => reachable(cards.last()), { what: `${path}: the ninth item` });
        const asked = backend.requests("KitItemsWithPagination").length;
        await swipeToAndTap(page, items, items.getByTestId("paginator-next"), `${path}: the next page`);
        await eventually(
          () =>
            backend
              .requests("KitItemsWithPagination")
              .slice(asked)
              .some((r) => r.variables.skip === 9 && r.variables.take === 9),
          {
            message: `${path}: the second page`,
          },
        );
        await eventually(async () => (await cards.first().innerText()).includes("ITEM 10"), { message: `${path}: the second page shown` });
        await page.close();
      }
    },
  },
  {
    name: "dashboard lists at size: the materials in stock and in the surgery room and the surgeries done swiped to their last row and their next page",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      const kit = { id: 1, name: "Kit", code: "KIT" };
      const materials = catalogueNames("KIT LAPAROSCOPIA", 30).map((row) => ({ ...row, referenceId: row.id, materialType: kit }));
      seedPaged(backend, "MaterialsWithPagination", "materialsWithPagination", materials);
      seedPaged(backend, "MaterialsInSurgeryRoom", "materialsInSurgeryRoom", materials);
      const surgeries = catalogueNames("José Lima", 30).map((row) =>
        surgeryRecord({ id: 100 + row.id, finishedAt: "2026-12-15T10:30:00.000Z", patient: patientRecord({ id: 200 + row.id, name: row.name }) }),
      );
      seedPaged(backend, "SurgeriesWithPagination", "surgeriesWithPagination", surgeries);
      for (const [path, operation, row] of [
        ["/dashboard/materials-in-stock", "MaterialsWithPagination", "material-row-select"],
        ["/dashboard/materials-in-surgery", "MaterialsInSurgeryRoom", "material-row-select"],
        ["/dashboard/surgeries-done", "SurgeriesWithPagination", "surgery-done-row"],
      ]) {
        const { page } = await openSignedIn(launch, path, { backend });
        const rows = page.getByTestId(row);
        await rows.first().waitFor();
        const take = backend.requests(operation).at(-1).variables.take;
        await eventually(async () => (await rows.count()) === take, { message: `${path}: a full page of ${take}` });
        const table = page.getByRole("table");
        await swipeUntil(page, table, () => reachable(rows.last()), { what: `${path}: the page's last row` });
        await swipeToAndTap(page, table, page.getByTestId("paginator-next"), `${path}: the next page`);
        await waitForListRequest(backend, operation, (variables) => variables.skip === take, `${path}: the second page`);
        await page.close();
      }
    },
  },
  {
    name: "a filter's choices at size: forty locations swiped to the last one, which a tap chooses, and the list asks for it",
    async run(fixture) {
      const { backend } = fixture;
      seedKits(backend);
      const { page } = await openStockPage(fixture, "/stock-list/kits");
      // The hospital's own places, more than the dialog shows at once.
      backend.seed("Locations", { data: { locations: catalogueNames("Sala", 40) } });
      await materialCards(page).first().waitFor();
      await tapAt(page, page.getByTestId("filter-button").first());
      await tapAt(page, page.getByTestId("filter-option-locationId"));
      const choices = page.getByTestId("choice-row");
      await eventually(async () => (await choices.count()) === 40, { message: "the forty locations" });
      await swipeToAndTap(page, choices.first().locator(".."), choices.filter({ hasText: "Sala 40" }), "the last location");
      await tapAt(page, page.getByTestId("filter-option-save"));
      await tapAt(page, page.getByTestId("filter-apply"));
      await waitForListRequest(
        backend,
        "KitsWithPagination",
        (variables) => variables.where?.material?.locationId?.in?.[0] === 40,
        "the kits of the last location",
      );
    },
  },
];
