// A person's steps on the stock lists, the material details and the stock view.
import { eventually } from "./expect.mjs";
import { signedInUser } from "./fixture.mjs";
import { recordWebViewPrints } from "./printing.mjs";
import { KIT_TYPE } from "./inspection.mjs";

/** @typedef {import("playwright-core").Page} Page */

const list = (...names) => names.map((name, index) => ({ id: index + 1, name }));

const AVAILABLE = { id: 1, name: "Disponível", code: "AVAILABLE", variant: "SUCCESS" };

/** A kit of the stock lists, available in the arsenal with one item. @param {number} id @param {string} name @param {Record<string, unknown>} [extra] */
export const kitRecord = (id, name, extra = {}) => ({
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

/** Fourteen kits (or `count`), "CAIXA 01" on, served page by page as the request asks. @param {any} backend */
export function seedKits(backend, count = 14) {
  const kits = Array.from({ length: count }, (_, index) => kitRecord(index + 1, `CAIXA ${String(index + 1).padStart(2, "0")}`));
  const state = { kits };
  backend.seed("KitsWithPagination", ({ variables }) => {
    const skip = variables.skip ?? 0;
    const take = variables.take ?? 12;
    return { data: { kitsWithPagination: { total: state.kits.length, list: state.kits.slice(skip, skip + take) } } };
  });
  return state;
}

/** A kit of twenty items, served nine a page, so its paginator stands under three rows of cards. @param {any} backend @param {any} kit */
export function seedKitOfTwentyItems(backend, kit) {
  backend.seed("Kit", { data: { kit: { ...kit, description: "Caixa de teste", itemsCount: 20 } } });
  const items = Array.from({ length: 20 }, (_, index) => ({
    id: 51 + index,
    name: `ITEM ${index + 1}`,
    barcode: null,
    photo: null,
    materialType: { id: 3, name: "Item do Kit", code: "KIT_ITEM" },
  }));
  backend.seed("KitItemsWithPagination", ({ variables }) => ({
    data: { kitItemsWithPagination: { total: items.length, list: items.slice(variables.skip ?? 0, (variables.skip ?? 0) + (variables.take ?? 9)) } },
  }));
}

/** The choice lists of the stock filters. @param {any} backend */
export function seedStockChoices(backend) {
  backend.seed("ArsenalTypes", { data: { arsenalTypes: list("Cirúrgico", "Odontológico") } });
  backend.seed("SterilizationTypes", { data: { sterilizationTypes: list("Vapor", "Plasma") } });
  backend.seed("MaterialStatuses", { data: { materialStatuses: list("Disponível", "Em uso") } });
  backend.seed("Locations", { data: { locations: list("Arsenal", "Expurgo") } });
  backend.seed("MedicalSpecialties", { data: { medicalSpecialties: list("Obstetrícia", "Pediatria") } });
  backend.seed("ExternalMaterialTypes", { data: { externalMaterialTypes: list("Caixa", "Motor") } });
  backend.seed("MaterialHistoryTypes", { data: { entityHistoryTypes: list("Criação", "Inspeção") } });
  backend.seed("Users", { data: { users: list("Ana Souza", "Bruno Lima") } });
}

/**
 * Opens a signed-in page at `path` for a profile (`CME` by default) with the given modules.
 * With `prints`, the web view's printing is recorded (see `recordWebViewPrints`); `timezoneId`
 * is the page's time zone, and `clock` a time the page's clock stands at.
 * @param {any} fixture @param {string} path
 * @param {{ profile?: string, modules?: { name: string, path: string }[], prints?: boolean, timezoneId?: string, clock?: Date }} [options]
 */
export async function openStockPage({ launch, backend }, path, { profile = "CME", modules, prints = false, timezoneId, clock } = {}) {
  backend.seed("Configs", { data: { configs: {} } });
  seedStockChoices(backend);
  const authUser = signedInUser({ code: profile });
  if (modules) authUser.user.currentProfile.modules = modules;
  const opened = await launch({ authUser, timezoneId });
  if (clock) await opened.page.clock.setFixedTime(clock);
  if (prints) await recordWebViewPrints(opened.page);
  await opened.page.goto(path);
  return opened;
}

/** Chooses values of one filter in the list's filter dialog and applies them. @param {Page} page @param {string} option @param {string[]} labels */
export async function filterBy(page, option, labels) {
  await page.getByTestId("filter-button").first().click();
  await page.getByTestId(`filter-option-${option}`).click();
  for (const label of labels) await page.getByTestId("choice-row").filter({ hasText: label }).click();
  await page.getByTestId("filter-option-save").click();
  await page.getByTestId("filter-apply").click();
}

/**
 * The variables (without `source`) of the newest request of a list, once they satisfy `probe`.
 * @param {any} backend @param {string} operation @param {(variables: any) => boolean} probe @param {string} message
 * @returns {Promise<any>}
 */
export async function waitForListRequest(backend, operation, probe, message) {
  /** @type {any} */
  let last = {};
  const probeNewest = () => {
    const sent = backend.requests(operation);
    const { source: _source, ...variables } = sent.at(-1)?.variables ?? {};
    last = variables;
    return sent.length > 0 && probe(variables);
  };
  await eventually(probeNewest, { message }).catch((error) => {
    throw new Error(`${error.message}; newest ${JSON.stringify(last)}`);
  });
  return last;
}

/** The cards of the material grid. @param {Page} page */
export const materialCards = (page) => page.getByTestId("material-grid").first().getByTestId("material-card");

/** Opens one material of a stock list by its name. @param {Page} page @param {string} name */
export async function openMaterial(page, name) {
  await materialCards(page).filter({ hasText: name }).first().click();
  await page.getByTestId("tabbed-page").waitFor();
}

/** The details dialog over a stock list. @param {Page} page */
export const detailsDialog = (page) => page.getByRole("dialog").filter({ has: page.getByTestId("tabbed-page") });

/** The footer buttons of the details dialog. @param {Page} page */
export async function detailsFooter(page) {
  const dialog = detailsDialog(page);
  await dialog.getByRole("button", { name: "Sair", exact: true }).waitFor();
  return (await dialog.getByTestId("admin-footer").getByRole("button").allInnerTexts()).map((text) => text.trim());
}
