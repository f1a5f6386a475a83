// A person's steps on the marathon screens.
import { signedInUser } from "./fixture.mjs";
import { installMarathonBackend } from "./marathonBackend.mjs";
import { printedDocuments, recordWebViewPrints } from "./printing.mjs";
import { texts } from "./screen.mjs";
import { typeCode } from "./devices.mjs";
import { eventually } from "./expect.mjs";
import { assertAboveKeyboard, assertOpenedUntyped, typeOnKeyboard } from "./keyboardReach.mjs";
import { tapAt } from "./placement.mjs";

/** @typedef {import("playwright-core").Page} Page */

/**
 * Opens a signed-in CME page at `path` with the stateful marathon back-end and recorded web prints;
 * `seeds` replace answers of the marathon back-end (operation → answer); `timezoneId` is the page's time zone.
 * @param {any} fixture @param {string} path
 * @param {{ current?: any, fakeClock?: boolean, fixedTime?: Date, seeds?: Record<string, any>, lang?: string, timezoneId?: string }} [options]
 */
export async function openMarathonPage({ launch, backend }, path, { current = null, fakeClock = false, fixedTime, seeds = {}, lang, timezoneId } = {}) {
  const state = installMarathonBackend(backend, { current });
  for (const [operation, answer] of Object.entries(seeds)) backend.seed(operation, answer);
  const opened = await launch({ authUser: signedInUser(), lang, timezoneId });
  await recordWebViewPrints(opened.page);
  if (fakeClock) await opened.page.clock.install();
  if (fixedTime) await opened.page.clock.setFixedTime(fixedTime);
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
  const dialog = page.getByTestId("lost-material-dialog");
  await assertOpenedUntyped(page, dialog.getByRole("heading", { level: 1 }));
  const reason = dialog.locator('textarea[name="description"]');
  await tapAt(page, reason);
  await typeOnKeyboard(page, lostReason);
  const confirm = dialog.getByRole("button", { name: /^Confirmar/ });
  await assertAboveKeyboard(page, reason);
  await assertAboveKeyboard(page, confirm);
  await tapAt(page, confirm);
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

/**
 * Opens a date field's picker, picks a day of the month shown and saves it.
 * @param {Page} page @param {string} field @param {number} day
 */
export async function pickDay(page, field, day) {
  await page.getByTestId(`date-time-${field}`).click();
  const picker = page.locator('[role="dialog"]').last();
  await picker.locator(`.react-datepicker__day--0${String(day).padStart(2, "0")}:not(.react-datepicker__day--outside-month)`).click();
  await picker.getByRole("button", { name: "Salvar" }).click();
  await eventually(async () => (await page.locator('[role="dialog"]').count()) === 0, { message: "the picker closed" });
}

/** Answers the draft dialog: continue with the stored draft. @param {Page} page */
export async function resumeDraft(page) {
  await page.getByText("Há dados do mutirão processados anteriormente", { exact: false }).waitFor();
  await page
    .getByRole("dialog")
    .last()
    .getByRole("button", { name: /^Continuar/ })
    .click();
}

/** Reads codes one after the other, each once the previous one shows among the read materials. @param {Page} page @param {string[]} codes */
export async function readCodes(page, codes) {
  for (const code of codes) {
    const before = await page.getByTestId("marathon-processed-grid").getByTestId("material-card").count();
    await typeCode(page, code);
    await eventually(async () => (await page.getByTestId("marathon-processed-grid").getByTestId("material-card").count()) === before + 1, {
      message: `${code} read`,
    });
  }
}

/**
 * The draft a form keeps in a store of the page's indexed database, or null.
 * @param {Page} page @param {string} store @param {string} key
 */
export function storedDraft(page, store, key) {
  return page.evaluate(
    ([storeName, draftKey]) =>
      new Promise((resolve) => {
        const opening = indexedDB.open("localforage");
        opening.onerror = () => resolve(null);
        opening.onsuccess = () => {
          const db = opening.result;
          if (!db.objectStoreNames.contains(storeName)) {
            db.close();
            return resolve(null);
          }
          const read = db.transaction(storeName).objectStore(storeName).get(draftKey);
          read.onsuccess = () => {
            db.close();
            resolve(read.result ?? null);
          };
          read.onerror = () => {
            db.close();
            resolve(null);
          };
        };
      }),
    [store, key],
  );
}

/** Presses the print step's button and returns the receipt's printed text once the final step shows. @param {Page} page */
export async function printReceipt(page) {
  await page.getByTestId("marathon-print-receipt").click();
  await page.getByTestId("marathon-final-step").waitFor();
  const printed = await printedDocuments(page);
  return printed[printed.length - 1];
}
