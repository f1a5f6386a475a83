// A person's steps on the marathon screens.
import { eventually } from "./expect.mjs";
import { signedInUser } from "./fixture.mjs";
import { installMarathonBackend } from "./marathonBackend.mjs";
import { recordWebPrints } from "./printing.mjs";
import { texts } from "./screen.mjs";

/** @typedef {import("playwright-core").Page} Page */

/**
 * Opens a signed-in CME page at `path` with the stateful marathon back-end and recorded web prints.
 * @param {any} fixture @param {string} path @param {{ current?: any, fakeClock?: boolean }} [options]
 */
export async function openMarathonPage({ launch, backend }, path, { current = null, fakeClock = false } = {}) {
  const state = installMarathonBackend(backend, { current });
  const opened = await launch({ authUser: signedInUser() });
  await recordWebPrints(opened.context);
  if (fakeClock) await opened.page.clock.install();
  await opened.page.goto(path);
  return { ...opened, state };
}

/** The names on the material cards of a grid, in lower case. @param {import("playwright-core").Locator} grid */
export const cardNames = async (grid) => (await texts(grid.getByTestId("material-card-name"))).map((name) => name.toLowerCase());

/** Presses a pending material's card and settles it by hand: confirmed, or lost with a reason. @param {Page} page @param {string} name @param {string} [lostReason] */
export async function settlePending(page, name, lostReason) {
  await page.getByTestId("marathon-pending-grid").getByTestId("material-card").filter({ hasText: name }).click();
  if (lostReason === undefined) return page.getByTestId("marathon-confirm-process").click();
  await page.getByTestId("marathon-inform-lost").click();
  await page.locator('textarea[name="description"]').fill(lostReason);
  await page
    .getByRole("dialog")
    .last()
    .getByRole("button", { name: /^Confirmar/ })
    .click();
}

/** The count shown on a count bar by its test id. @param {Page} page @param {string} bar */
export const barCount = async (page, bar) => Number(await page.getByTestId(bar).getByTestId("count-bar-count").innerText());

/** Waits until the picker lists the names, ticks those given and confirms. @param {Page} page @param {string[]} names */
export async function pickManually(page, names) {
  await page.getByTestId("marathon-add-manually").click();
  await page.getByTestId("marathon-picker-row").first().waitFor();
  for (const name of names) await page.getByTestId("marathon-picker-row").filter({ hasText: name }).click();
  await eventually(async () => !(await page.getByTestId("stepper-next").isDisabled()), { message: "the picker's confirm" });
  await page.getByTestId("stepper-next").click();
}
