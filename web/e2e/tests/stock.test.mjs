// The stock lists, the material details with their history, and the stock view by code.
import { isDeepStrictEqual } from "node:util";
import { assert, eventually, waitForPath } from "../harness/expect.mjs";
import { chooseOrder } from "../harness/screen.mjs";
import { detailsFooter, filterBy, materialCards, openMaterial, openStockPage, waitForListRequest } from "../harness/stock.mjs";

const KIT_TYPE = { id: 1, name: "Kit", code: "KIT" };
const AVAILABLE = { id: 1, name: "Disponível", code: "AVAILABLE", variant: "SUCCESS" };

const kitRecord = (id, name, extra = {}) => ({
  id,
  materialId: 100 + id,
  name,
  photo: null,
  barcode: `QV-${id}`,
  materialType: KIT_TYPE,
  status: AVAILABLE,
  location: { id: 1, name: "Arsenal" },
  kitItems: [{ id: id * 10, name: "PINÇA", photo: null }],
  ...extra,
});

/** Fourteen kits, served page by page as the request asks. */
function seedKits(backend, count = 14) {
  const kits = Array.from({ length: count }, (_, index) => kitRecord(index + 1, `CAIXA ${String(index + 1).padStart(2, "0")}`));
  const state = { kits };
  backend.seed("KitsWithPagination", ({ variables }) => {
    const skip = variables.skip ?? 0;
    const take = variables.take ?? 12;
    return { data: { kitsWithPagination: { total: state.kits.length, list: state.kits.slice(skip, skip + take) } } };
  });
  return state;
}

const listed = (expected) => (variables) => isDeepStrictEqual(variables, expected);

export default [
  {
    name: "kit list: the filters narrow where exactly, an order changes orderBy, paging moves skip, and the view toggles grid and table",
    async run(fixture) {
      const { backend } = fixture;
      seedKits(backend);
      const { page, pageErrors } = await openStockPage(fixture, "/stock-list/kits");
      await eventually(async () => (await materialCards(page).count()) === 12, { message: "twelve kit cards" });
      assert.equal((await page.getByTestId("stock-list-title").innerText()).trim(), "Kits no Arsenal");
      assert.equal((await page.getByTestId("total-count-badge").innerText()).trim(), "Total: 14 kits");
      await waitForListRequest(backend, "KitsWithPagination", listed({ skip: 0, take: 12, where: { material: {} }, orderBy: { createdAt: "desc" } }), "the first page, newest first");

      await filterBy(page, "medicalSpecialties", ["Pediatria"]);
      await waitForListRequest(
        backend,
        "KitsWithPagination",
        (v) => isDeepStrictEqual(v.where, { medicalSpecialties: { some: { id: { in: [2] } } }, material: {} }),
        "a specialty at the top of where",
      );
      await filterBy(page, "statusId", ["Disponível", "Em uso"]);
      await filterBy(page, "locationId", ["Expurgo"]);
      await page.locator("#search-input").first().fill("caixa");
      const narrowed = await waitForListRequest(backend, "KitsWithPagination", (v) => !!v.where?.material?.name, "the search under material");
      assert.deepEqual(narrowed.where, {
        medicalSpecialties: { some: { id: { in: [2] } } },
        material: { statusId: { in: [1, 2] }, locationId: { in: [2] }, name: { contains: "caixa" } },
      });
      assert.equal(narrowed.skip, 0);

      await page.getByTestId("filter-tags-clear").click();
      await page.locator("#search-input").first().fill("");
      await page.getByTestId("filter-button").first().click();
      await chooseOrder(page, "Maior número de kits");
      await page.getByTestId("filter-apply").click();
      await waitForListRequest(backend, "KitsWithPagination", listed({ where: { material: {} }, orderBy: { kitItems: { _count: "desc" } }, take: 12, skip: 0 }), "ordered by item count");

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
];
