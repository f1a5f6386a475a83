// A person's steps on the item and kit edit screens: opening one with a profile, its tabs and its save.
import { eventually } from "./expect.mjs";
import { KIOSK_NAME, signedInUser } from "./fixture.mjs";
import { seedChoiceLists } from "./registration.mjs";

/** @typedef {import("playwright-core").Page} Page */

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
