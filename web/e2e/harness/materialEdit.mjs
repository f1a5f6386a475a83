// A person's steps on the item and kit edit screens: opening one with a profile, its tabs and its save.
import { eventually } from "./expect.mjs";
import { KIOSK_NAME, signedInUser } from "./fixture.mjs";
import { seedChoiceLists } from "./registration.mjs";

/** @typedef {import("playwright-core").Page} Page */

/** An item as `Item` answers it. */
export const EDITED_ITEM = {
  id: 12,
  materialId: 112,
  name: "pinca",
  description: "",
  supplier: "ACME",
  doctor: "Dr. Luz",
  photo: "/uploads/pinca.png",
  barcode: "CME-12",
  score: 3,
  itemsCount: 0,
  arsenalType: { id: 1, name: "Cirúrgico" },
  sterilizationType: { id: 1, name: "Vapor" },
  itemType: { id: 1, name: "Pinça" },
};

/** A kit as `Kit` answers it: a package and one other item, the minimum it needs. */
export const EDITED_KIT = {
  id: 40,
  materialId: 140,
  name: "kit parto",
  description: "",
  supplier: "ACME",
  doctor: "Dr. Luz",
  photo: "/uploads/kit.png",
  barcode: "CME-40",
  score: 0,
  arsenalType: { id: 1, name: "Cirúrgico" },
  sterilizationType: { id: 1, name: "Vapor" },
  medicalSpecialties: [{ id: 1, name: "Obstetrícia", color: null }],
  kitItems: [
    {
      id: 401,
      barcode: "CME-41",
      name: "caixa",
      shortName: null,
      photo: "/uploads/caixa.png",
      isPackage: true,
      itemType: null,
      packageType: { id: 1, name: "Caixa metálica" },
    },
    {
      id: 402,
      barcode: null,
      name: "tesoura",
      shortName: null,
      photo: "/uploads/tesoura.png",
      isPackage: false,
      itemType: { id: 2, name: "Tesoura" },
      packageType: null,
    },
  ],
};

/** The kit's own fields as `UpdateKit` sends them back unchanged (its items apart). */
export const EDITED_KIT_INPUT = {
  id: 40,
  barcode: "CME-40",
  name: "kit parto",
  description: "",
  supplier: "ACME",
  doctor: "Dr. Luz",
  score: 0,
  sterilizationTypeId: 1,
  arsenalTypeId: 1,
  medicalSpecialties: [1],
};

/**
 * Opens an edit screen signed in with that profile.
 * @param {any} launch @param {any} backend @param {string} path @param {{ profile?: string, camera?: string }} [options]
 */
export async function openEdit(launch, backend, path, { profile = "ADMIN", camera } = {}) {
  seedChoiceLists(backend);
  backend.seed("Configs", { data: { configs: {} } });
  const localConfig = { serverAddress: backend.url, name: KIOSK_NAME, qrCodePrefix: "CME" };
  const opened = await launch({ authUser: signedInUser({ code: profile }), camera, localConfig });
  await opened.page.goto(path);
  return opened;
}

/** Opens a tab by its key ("details", "photo", "items"). @param {Page} page @param {string} tab */
export async function openTab(page, tab) {
  await page.getByTestId(`tab-${tab}`).click();
  await page.getByTestId(`tab-content-${tab}`).waitFor();
}

/** The tabbed page's footer. @param {Page} page */
export function tabsFooter(page) {
  const save = page.getByTestId("tabs-next");
  return {
    save,
    prev: page.getByTestId("tabs-prev"),
    caption: page.getByTestId("tabs-footer").getByTestId("kit-items-count"),
    /** Presses save once it is enabled. */
    async pressSave() {
      await eventually(async () => !(await save.isDisabled()), { message: "save enabled" });
      await save.click();
    },
  };
}
