// The stock lists, the material details with their history, and the stock view by code.
import { isDeepStrictEqual } from "node:util";
import { assert, eventually, waitForPath } from "../harness/expect.mjs";
import { typeCode } from "../harness/devices.mjs";
import { dialogFooter, footerRules, hiddenParts } from "../harness/layout.mjs";
import { chooseOption, chooseOrder, closeIcons, dialogWith, goToPage, removeByTag, searchList, text, texts } from "../harness/screen.mjs";
import { assertTextWhole } from "../harness/drawn.mjs";
import { KIT_TYPE } from "../harness/inspection.mjs";
import {
  detailsFooter,
  filterBy,
  kitRecord,
  materialCards,
  openMaterial,
  openStockPage,
  seedKitOfTwentyItems,
  seedKits,
  waitForListRequest,
} from "../harness/stock.mjs";

/** Fourteen records of a list, served page by page as the request asks. */
function seedPagedList(backend, operation, field, records) {
  backend.seed(operation, ({ variables }) => {
    const skip = variables.skip ?? 0;
    const take = variables.take ?? 12;
    return { data: { [field]: { total: records.length, list: records.slice(skip, skip + take) } } };
  });
}

const HISTORY_TYPES = {
  created: { id: 1, code: "CREATED", name: "Criação", color: "green", description: "{name} {entity} criado" },
  updated: {
    id: 2,
    code: "UPDATED",
    name: "Atualização",
    color: "blue",
    description: '<b>Atenção</b> {entity} para {status} <img src=x onerror="window.__injected = 1">',
  },
};

/** One history of a kit, its creation unless told otherwise. */
const historyRecord = (kit, extra = {}) => ({
  id: 901,
  isSuccess: true,
  createdAt: "2026-12-01T08:00:00.000Z",
  materialId: kit.materialId,
  material: null,
  oldData: null,
  newData: { name: kit.name },
  historyType: HISTORY_TYPES.created,
  createdByUser: { id: 8, name: "Bruno Lima", photo: null },
  ...extra,
});

function seedKitDetails(backend, kit) {
  backend.seed("Kit", { data: { kit: { ...kit, description: "Caixa de teste" } } });
  backend.seed("KitItemsWithPagination", {
    data: {
      kitItemsWithPagination: {
        total: 2,
        list: [
          { id: 51, name: "PINÇA ANATÔMICA", barcode: "QV-51", photo: null, materialType: { id: 3, name: "Item do Kit", code: "KIT_ITEM" } },
          { id: 52, name: "TESOURA", barcode: null, photo: null, materialType: { id: 3, name: "Item do Kit", code: "KIT_ITEM" } },
        ],
      },
    },
  });
  backend.seed("MaterialHistories", {
    data: {
      materialHistories: [
        historyRecord(kit, {
          id: 900,
          createdAt: "2026-12-14T09:15:00.000Z",
          material: { id: kit.materialId, referenceId: kit.id, name: kit.name, materialType: KIT_TYPE, reference: { ...kit } },
          oldData: { status: { id: 2, name: "Em uso" }, statusId: 2 },
          newData: { status: { id: 1, name: "Disponível" }, statusId: 1 },
          historyType: HISTORY_TYPES.updated,
          createdByUser: { id: 7, name: "Ana Souza", photo: null },
        }),
        historyRecord(kit, { isSuccess: false }),
      ],
    },
  });
}

/** The variables of the one request of an operation, without `source`. */
function sentVariables(backend, operation) {
  const sent = backend.requests(operation);
  assert.equal(sent.length, 1, `one ${operation}`);
  const { source: _source, ...variables } = sent[0].variables;
  return variables;
}

const listed = (expected) => (variables) => isDeepStrictEqual(variables, expected);

/** The kit list over 14 seeded kits, once its first twelve cards show. @param {any} fixture */
async function openKitList(fixture) {
  seedKits(fixture.backend);
  const opened = await openStockPage(fixture, "/stock-list/kits");
  await eventually(async () => (await materialCards(opened.page).count()) === 12, { message: "twelve kit cards" });
  return opened;
}

export default [
  {
    name: "kit list: the title and badge count the kits; the filters and the search narrow where exactly",
    async run(fixture) {
      const { backend } = fixture;
      const { page, pageErrors } = await openKitList(fixture);
      assert.equal((await page.getByTestId("stock-list-title").innerText()).trim(), "Kits no Arsenal");
      assert.equal((await page.getByTestId("total-count-badge").innerText()).trim(), "Total: 14 kits");
      await waitForListRequest(
        backend,
        "KitsWithPagination",
        listed({ skip: 0, take: 12, where: { material: {} }, orderBy: { createdAt: "desc" } }),
        "the first page, newest first",
      );

      await filterBy(page, "medicalSpecialties", ["Pediatria"]);
      await waitForListRequest(
        backend,
        "KitsWithPagination",
        (v) => isDeepStrictEqual(v.where, { medicalSpecialties: { some: { id: { in: [2] } } }, material: {} }),
        "a specialty at the top of where",
      );
      await filterBy(page, "statusId", ["Disponível", "Em uso"]);
      await filterBy(page, "locationId", ["Expurgo"]);
      await searchList(page, "caixa");
      const narrowed = await waitForListRequest(backend, "KitsWithPagination", (v) => !!v.where?.material?.name, "the search under material");
      assert.deepEqual(narrowed.where, {
        medicalSpecialties: { some: { id: { in: [2] } } },
        material: { statusId: { in: [1, 2] }, locationId: { in: [2] }, name: { contains: "caixa" } },
      });
      assert.equal(narrowed.skip, 0);
      assert.deepEqual(backend.seedMismatches(), []);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: 'kit list: a chosen value and an applied filter are each removed by their named "×", pressed over a finger\'s area; the list is asked for without them',
    async run(fixture) {
      const { backend } = fixture;
      const { page, pageErrors } = await openKitList(fixture);
      await page.getByTestId("filter-button").first().click();
      await page.getByTestId("filter-option-statusId").click();
      for (const label of ["Disponível", "Em uso"]) await page.getByTestId("choice-row").filter({ hasText: label }).click();
      const chosen = page.getByTestId("multi-select-list").locator(".chakra-tag__root");
      await removeByTag(page, chosen.filter({ hasText: "Em uso" }), 'the chosen "Em uso"');
      assert.deepEqual(await texts(chosen), ["Disponível"]);
      await page.getByTestId("filter-option-save").click();
      await page.getByTestId("filter-apply").click();
      await waitForListRequest(backend, "KitsWithPagination", (v) => isDeepStrictEqual(v.where, { material: { statusId: { in: [1] } } }), "only Disponível");

      await removeByTag(page, page.getByTestId("filter-tag"), "the applied status filter");
      await eventually(async () => (await page.getByTestId("filter-tag").count()) === 0, { message: "the filter's tag gone" });
      await waitForListRequest(backend, "KitsWithPagination", (v) => isDeepStrictEqual(v.where, { material: {} }), "the list without the filter");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "kit list: an order changes orderBy, paging moves skip, and the view toggles grid and table",
    async run(fixture) {
      const { backend } = fixture;
      const { page, pageErrors } = await openKitList(fixture);
      await page.getByTestId("filter-button").first().click();
      await chooseOrder(page, "Maior número de kits");
      await page.getByTestId("filter-apply").click();
      await waitForListRequest(
        backend,
        "KitsWithPagination",
        listed({ where: { material: {} }, orderBy: { kitItems: { _count: "desc" } }, take: 12, skip: 0 }),
        "ordered by item count",
      );

      await page.getByTestId("paginator-next").first().click();
      await waitForListRequest(backend, "KitsWithPagination", (v) => v.skip === 12 && v.take === 12, "the second page");
      await eventually(async () => (await materialCards(page).count()) === 2, { message: "two kits on the second page" });

      const grid = page.getByTestId("material-grid").first();
      assert.equal(await grid.getAttribute("data-view-mode"), "GRID3");
      await page.getByRole("button", { name: "Toggle view mode" }).click();
      assert.equal(await grid.getAttribute("data-view-mode"), "GRID2");
      assert.equal(await materialCards(page).count(), 2);
      await page.getByRole("button", { name: "Toggle view mode" }).click();
      await grid.getByTestId("material-table").waitFor();
      assert.equal(await grid.getByTestId("material-row").count(), 2);
      assert.deepEqual(backend.seedMismatches(), []);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "kit details: items paged by 9, the history with its markup as elements and no script, an event in its dialog; an ADMIN deletes the kit and the list refreshes",
    async run(fixture) {
      const { backend } = fixture;
      const state = seedKits(backend, 3);
      seedKitDetails(backend, state.kits[0]);
      backend.seed("DeleteKit", () => {
        state.kits = state.kits.slice(1);
        return { data: { deleteKit: { id: 1, name: "CAIXA 01" } } };
      });
      const { page, pageErrors } = await openStockPage(fixture, "/stock-list/kits", { profile: "ADMIN" });
      await openMaterial(page, "CAIXA 01");
      await page.getByTestId("kit-details-card").waitFor();
      await eventually(async () => (await page.getByTestId("kit-item-card").count()) === 2, { message: "the kit's two items" });
      await waitForListRequest(backend, "KitItemsWithPagination", listed({ kitId: 1, where: {}, take: 9, skip: 0 }), "the items, nine a page");

      await page.getByTestId("tab-history").click();
      await eventually(async () => (await page.getByTestId("history-row").count()) === 2, { message: "two history rows" });
      assert.deepEqual(sentVariables(backend, "MaterialHistories"), { where: { materialId: 101 }, orderBy: { createdAt: "desc" } });
      const description = page.getByTestId("history-description").first();
      assert.equal(await description.locator("b").first().innerText(), "Atenção");
      assert.equal(await description.locator("b").nth(1).innerText(), "Disponível");
      assert.match(await description.innerText(), /kit para Disponível <img src=x onerror="window.__injected = 1">/);
      assert.equal(await description.locator("img").count(), 0);
      assert.deepEqual(await page.getByTestId("history-event").allInnerTexts(), ["Atualização", "Criação"]);

      await page.getByTestId("history-open").first().click();
      const details = page.getByTestId("material-history-details");
      await details.waitFor();
      assert.equal(await details.getByTestId("history-success").innerText(), "Com Sucesso");
      assert.equal(await details.getByTestId("history-dialog-description").locator("img").count(), 0);
      await details.getByTestId("kit-details-card").waitFor();
      assert.deepEqual(await details.getByTestId("history-data-pair").allInnerTexts(), ["Status: EM USO", "Status: DISPONÍVEL"]);
      assert.equal(await page.evaluate(() => /** @type {any} */ (window).__injected), undefined);
      await page.getByRole("button", { name: "Fechar", exact: true }).click();
      await details.waitFor({ state: "detached" });

      assert.deepEqual(await detailsFooter(page), ["Excluir", "Sair", "Editar"]);
      const listRequests = backend.requests("KitsWithPagination").length;
      await page.getByRole("button", { name: "Excluir", exact: true }).click();
      await page.getByRole("dialog").getByText("Excluir kit").first().waitFor();
      await dialogWith(page, "Você tem certeza que deseja excluir").getByRole("button", { name: "Excluir", exact: true }).click();
      await eventually(() => backend.requests("DeleteKit").length === 1, { message: "the deletion" });
      assert.deepEqual(sentVariables(backend, "DeleteKit"), { id: 1 });
      await eventually(() => backend.requests("KitsWithPagination").length > listRequests, { message: "the list fetched again" });
      await dialogWith(page, "foi excluído com sucesso").getByRole("button", { name: "Sair", exact: true }).click();
      await page.getByTestId("tabbed-page").waitFor({ state: "detached" });
      await eventually(async () => (await materialCards(page).count()) === 2, { message: "two kits left" });
      assert.deepEqual(backend.seedMismatches(), []);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "a kit's history: fourteen events paged by the shared paginator's page buttons, 11 in the dialog; an event's data shows the history's own fields, not the form labels the catalogue holds besides",
    async run(fixture) {
      const { backend } = fixture;
      const kit = seedKits(backend, 1).kits[0];
      seedKitDetails(backend, kit);
      const updated = historyRecord(kit, {
        id: 900,
        createdAt: "2026-12-14T09:15:00.000Z",
        oldData: { status: { id: 2, name: "Em uso" }, statusId: 2, lastBatch: 3 },
        newData: {
          status: { id: 1, name: "Disponível" },
          statusId: 1,
          lastBatch: 4,
          plan: "Unimed",
          hasPlan: true,
          eye: "RIGHT",
          materialTypeDetail: "Motor",
          photos: [],
        },
        historyType: HISTORY_TYPES.updated,
      });
      const created = Array.from({ length: 13 }, (_, index) => historyRecord(kit, { id: 901 + index }));
      backend.seed("MaterialHistories", { data: { materialHistories: [updated, ...created] } });
      const { page } = await openStockPage(fixture, "/stock-list/kits");
      await openMaterial(page, kit.name);
      await page.getByTestId("tab-history").click();
      const history = page.getByTestId("material-history-list");
      await eventually(async () => (await history.getByTestId("history-row").count()) === 11, { message: "the first page of eleven" });
      assert.deepEqual(await texts(history.getByTestId("paginator-page")), ["1", "2"]);
      assert.equal(await text(history.getByTestId("paginator-total")), "14 itens");
      await goToPage(history, 2);
      await eventually(async () => (await history.getByTestId("history-row").count()) === 3, { message: "the second page of three" });
      await history.getByTestId("paginator-prev").click();
      await history.getByTestId("history-open").first().click();
      const details = page.getByTestId("material-history-details");
      await details.waitFor();
      assert.deepEqual(await details.getByTestId("history-data-pair").allInnerTexts(), ["Status: EM USO", "Status: DISPONÍVEL"]);
    },
  },
  {
    name: "the kit page's item cards show a name whole that their column has room for",
    async run(fixture) {
      const { backend } = fixture;
      seedKitDetails(backend, seedKits(backend, 1).kits[0]);
      const { page } = await openStockPage(fixture, "/stock-view/kit/1/101");
      const names = page.getByTestId("kit-item-card").getByTestId("image-card-title");
      // The kit's page size is set once the kit is there, and the items are asked for again.
      await waitForListRequest(backend, "KitItemsWithPagination", (v) => v.take === 9, "the items, nine a page");
      await eventually(async () => (await names.count()) === 2, { message: "the kit's two items" });
      await assertTextWhole(names, "the item cards' names");
    },
  },
  ...[
    { place: "the kit page of the stock view", path: "/stock-view/kit/1/101", open: async () => {} },
    { place: "the kit details over the kit list", path: "/stock-list/kits", open: (page) => openMaterial(page, "CAIXA 01") },
  ].map(({ place, path, open }) => ({
    name: `${place} at 1280x800: one footer bar whose buttons show whole, and the items' paginator above it`,
    async run(fixture) {
      const { backend } = fixture;
      seedKits(backend, 1);
      seedKitOfTwentyItems(backend, kitRecord(1, "CAIXA 01"));
      const { page } = await openStockPage(fixture, path, { profile: "ADMIN" });
      await open(page);
      await eventually(async () => (await page.getByTestId("kit-item-card").count()) === 9, { message: "the first nine items" });
      const footer = dialogFooter(page);
      assert.equal(await footerRules(footer), 1, "a single bar over the footer");
      assert.deepEqual(await hiddenParts(footer.getByRole("button")), [], "the footer's buttons");
      const paginator = page.getByTestId("kit-details").getByTestId("paginator");
      await paginator.scrollIntoViewIfNeeded();
      assert.deepEqual(await hiddenParts(paginator, { above: footer }), [], "the paginator scrolled to");
      assert.deepEqual(await hiddenParts(page.getByTestId("tab-details")), [], "the tab list stays while the items scroll");
    },
  })),
  ...["/stock-list/kits", "/stock-list-light/kits"].map((path) => ({
    name: `${path} while its kits load: the spinner lies over the list's room, the paginator under it stays uncovered`,
    async run(fixture) {
      const { backend } = fixture;
      /** @type {() => void} */
      let answer = () => {};
      backend.seed("KitsWithPagination", () => new Promise((resolve) => (answer = () => resolve({ data: { kitsWithPagination: { list: [], total: 0 } } }))));
      const { page } = await openStockPage(fixture, path);
      await page.getByTestId("material-grid").locator(".chakra-spinner").waitFor();
      const atCentres = await page
        .getByTestId("paginator")
        .locator('[data-testid^="paginator-"]')
        .evaluateAll((parts) =>
          parts.map((part) => {
            const box = part.getBoundingClientRect();
            const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
            return `${part.getAttribute("data-testid")}: ${hit && part.contains(hit) ? "itself" : (hit?.outerHTML.slice(0, 80) ?? "nothing")}`;
          }),
        );
      assert.deepEqual(
        atCentres,
        ["total", "prev", "page", "next", "size"].map((part) => `paginator-${part}: itself`),
        "what a finger meets on the paginator",
      );
      answer();
    },
  })),
  {
    name: "a CME profile sees only leave in the kit details of the full list",
    async run(fixture) {
      const { backend } = fixture;
      const state = seedKits(backend, 2);
      seedKitDetails(backend, state.kits[0]);
      const { page } = await openStockPage(fixture, "/stock-list/kits");
      await openMaterial(page, "CAIXA 01");
      assert.deepEqual(await detailsFooter(page), ["Sair"]);
      await page.getByRole("button", { name: "Sair", exact: true }).click();
      await page.getByTestId("tabbed-page").waitFor({ state: "detached" });
    },
  },
  {
    name: "a profile with the light module lands on the light list, sees only leave even as ADMIN, and cannot go back to the full list",
    async run(fixture) {
      const state = seedKits(fixture.backend, 2);
      seedKitDetails(fixture.backend, state.kits[0]);
      const { page } = await openStockPage(fixture, "/home", { profile: "ADMIN", modules: [{ name: "Estoque", path: "/stock-list-light" }] });
      await page.goto("/stock-list/kits");
      await waitForPath(page, "/stock-list-light/kits");
      await openMaterial(page, "CAIXA 01");
      assert.deepEqual(await detailsFooter(page), ["Sair"]);
      await page.goBack();
      await waitForPath(page, "/home");
    },
  },
  ...["/stock-list/items", "/stock-list/external-materials"].map((path) => ({
    name: `${path}: its filters narrow where exactly, an order changes orderBy, paging moves skip, and the table view`,
    async run(fixture) {
      const { backend } = fixture;
      const itemType = { id: 2, name: "Item", code: "ITEM" };
      const externalType = { id: 5, name: "Material Externo", code: "EXTERNAL_MATERIAL" };
      const records = (type, prefix) =>
        Array.from({ length: 14 }, (_, index) => ({ id: index + 1, materialId: 200 + index, name: `${prefix} ${index + 1}`, photo: null, materialType: type }));
      seedPagedList(backend, "ItemsWithPagination", "itemsWithPagination", records(itemType, "PINÇA"));
      seedPagedList(backend, "ExternalMaterialsWithPagination", "externalMaterialsWithPagination", records(externalType, "MOTOR"));
      const { page, pageErrors } = await openStockPage(fixture, path);
      const roads = {
        "/stock-list/items": {
          operation: "ItemsWithPagination",
          title: "Itens no Arsenal",
          narrow: async () => {
            await filterBy(page, "statusId", ["Disponível", "Em uso"]);
            await searchList(page, "pinça");
            await page.getByTestId("filter-button").first().click();
            assert.equal(await text(page.getByTestId("select-value-itemType")), "TIPO DO ITEM", "the kind field's placeholder is its caption");
            await chooseOption(page, "itemType", "Vinculado");
            await page.getByTestId("filter-apply").click();
          },
          where: { linkedItem: { isNot: null }, material: { statusId: { in: [1, 2] }, name: { contains: "pinça" } } },
        },
        "/stock-list/external-materials": {
          operation: "ExternalMaterialsWithPagination",
          title: "Materiais Externos no Arsenal",
          narrow: async () => {
            await filterBy(page, "externalMaterialTypeId", ["Motor"]);
            await filterBy(page, "sterilizationTypeId", ["Plasma"]);
          },
          where: { externalMaterialTypeId: { in: [2] }, sterilizationTypeId: { in: [2] }, material: {} },
        },
      };
      const road = roads[path];
      await eventually(async () => (await materialCards(page).count()) === 12, { message: "twelve cards" });
      assert.equal((await page.getByTestId("stock-list-title").innerText()).trim(), road.title);
      await waitForListRequest(
        backend,
        road.operation,
        listed({ where: { material: {} }, orderBy: { createdAt: "desc" }, take: 12, skip: 0 }),
        "the first page",
      );
      await road.narrow();
      await waitForListRequest(backend, road.operation, (v) => isDeepStrictEqual(v.where, road.where), "the narrowed list");
      await page.getByTestId("filter-tags-clear").click();
      await searchList(page, "");
      await page.getByTestId("filter-button").first().click();
      await chooseOrder(page, "De A a Z");
      await page.getByTestId("filter-apply").click();
      await waitForListRequest(backend, road.operation, listed({ where: { material: {} }, orderBy: { name: "asc" }, take: 12, skip: 0 }), "ordered by name");
      await page.getByTestId("paginator-next").first().click();
      await waitForListRequest(backend, road.operation, (v) => v.skip === 12, "the second page");
      await page.getByRole("button", { name: "Toggle view mode" }).click();
      await page.getByRole("button", { name: "Toggle view mode" }).click();
      await page.getByTestId("material-table").waitFor();
      assert.equal(await page.getByTestId("material-row").count(), 2);
      assert.deepEqual(backend.seedMismatches(), []);
      assert.deepEqual(pageErrors, []);
    },
  })),
  {
    name: "stock view by code: a kit code opens the kit's page, a wristband code the patient's page, an unknown code the unknown-code dialog",
    async run(fixture) {
      const { backend } = fixture;
      const kit = kitRecord(3, "CAIXA 03");
      seedKitDetails(backend, kit);
      const kitMaterial = { id: 11, referenceId: 3, name: "CAIXA 03", materialType: KIT_TYPE };
      backend.seed("Material", ({ variables }) =>
        variables.barcode === "QV-3"
          ? { data: { material: kitMaterial } }
          : { errors: [{ message: "not found", code: "UNEXISTING_QR_CODE", exceptionId: "e1", data: null }] },
      );
      backend.seed("Patient", ({ variables }) => ({ data: { patient: variables.barcode === "PAC-55" ? { id: 55, name: "Maria" } : null } }));
      const { page, pageErrors } = await openStockPage(fixture, "/stock-view");
      await page.getByTestId("qr-read-step").waitFor();

      await typeCode(page, "QV-3");
      await waitForPath(page, "/stock-view/kit/3/11");
      const { source: _source, ...sent } = backend.requests("Material")[0].variables;
      assert.deepEqual(sent, { barcode: "QV-3", allowRestrictedTypes: true });
      assert.equal(backend.requests("Patient").length, 0, "a material found asks for no patient");
      await page.getByTestId("kit-details-card").waitFor();

      await page.goto("/stock-view");
      await page.getByTestId("qr-read-step").waitFor();
      await typeCode(page, "PAC-55");
      await waitForPath(page, "/patient/view/55");
      // The patient's page asks for the patient by id too: the look-up by code is the one with a barcode.
      assert.deepEqual(
        backend
          .requests("Patient")
          .map((r) => r.variables.barcode)
          .filter(Boolean),
        ["PAC-55"],
      );

      await page.goto("/stock-view");
      await page.getByTestId("qr-read-step").waitFor();
      await typeCode(page, "ZZ-1");
      await page.getByText("QR Code inexistente").first().waitFor();
      assert.equal(new URL(page.url()).pathname, "/stock-view");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: 'stock view by code: a failed look-up\'s "Tente novamente" draws no "×"; its OK turns the reader back on, and the next code is looked up',
    async run(fixture) {
      const { backend } = fixture;
      const kit = kitRecord(2, "CAIXA 02");
      seedKitDetails(backend, kit);
      backend.seed("Material", ({ variables }) =>
        variables.barcode === "CME-2"
          ? { data: { material: { id: 12, referenceId: 2, name: "CAIXA 02", materialType: KIT_TYPE } } }
          : { errors: [{ message: "db down", code: "INTERNAL_SERVER_ERROR", exceptionId: "e-down", data: null }] },
      );
      const { page, pageErrors } = await openStockPage(fixture, "/stock-view");
      await page.getByTestId("qr-read-step").waitFor();
      await typeCode(page, "CME-1");
      const failure = dialogWith(page, "Tente novamente e se o erro persistir contate o suporte.");
      await failure.waitFor();
      assert.equal(await closeIcons(failure), 0, 'the failure draws no "×" that would leave the reader off');
      await failure.getByRole("button", { name: "OK", exact: true }).click();
      await failure.waitFor({ state: "detached" });
      await typeCode(page, "CME-2");
      await waitForPath(page, "/stock-view/kit/2/12");
      assert.deepEqual(
        backend.requests("Material").map((r) => r.variables.barcode),
        ["CME-1", "CME-2"],
      );
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "kit page: a backUrl of another origin is ignored, a path of our own is followed",
    async run(fixture) {
      const { backend } = fixture;
      const kit = kitRecord(1, "CAIXA 01");
      seedKitDetails(backend, kit);
      const { page } = await openStockPage(fixture, "/home");
      const leaveFrom = async (backUrl, expected) => {
        await page.goto(`/stock-view/kit/1/101?backUrl=${encodeURIComponent(backUrl)}`);
        await page.getByTestId("kit-details-card").waitFor();
        await page.getByTestId("admin-footer").getByRole("button", { name: "Sair", exact: true }).click();
        await waitForPath(page, expected);
      };
      await leaveFrom("https://elsewhere.example/steal", "/stock-view");
      await leaveFrom("//elsewhere.example/steal", "/stock-view");
      await leaveFrom("/dashboard", "/dashboard");
    },
  },
  {
    name: "kit page: an ADMIN deletes the kit and lands home; CME sees only leave",
    async run(fixture) {
      const { backend } = fixture;
      seedKitDetails(backend, kitRecord(1, "CAIXA 01"));
      backend.seed("DeleteKit", { data: { deleteKit: { id: 1, name: "CAIXA 01" } } });
      const { page } = await openStockPage(fixture, "/stock-view/kit/1/101", { profile: "ADMIN" });
      await page.getByTestId("kit-details-card").waitFor();
      assert.deepEqual(await texts(page.getByTestId("admin-footer").getByRole("button")), ["Excluir", "Sair", "Editar"]);
      await page.getByTestId("admin-footer").getByRole("button", { name: "Excluir", exact: true }).click();
      await dialogWith(page, "Você tem certeza que deseja excluir").getByRole("button", { name: "Excluir", exact: true }).click();
      await eventually(() => backend.requests("DeleteKit").length === 1, { message: "the deletion" });
      assert.equal(backend.requests("DeleteKit")[0].variables.id, 1);
      await dialogWith(page, "foi excluído com sucesso").getByRole("button", { name: "Sair", exact: true }).click();
      await waitForPath(page, "/home");

      const cme = await openStockPage(fixture, "/stock-view/kit/1/101");
      await cme.page.getByTestId("kit-details-card").waitFor();
      assert.deepEqual(await texts(cme.page.getByTestId("admin-footer").getByRole("button")), ["Sair"]);
    },
  },
];
