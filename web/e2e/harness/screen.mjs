// A person's steps and what they read on the screen, shared by the browser tests.
import { assert, eventually } from "./expect.mjs";
import { captionsFor, clearOnKeyboard, closeKeyboard, isLayoutKey, keyCentres, shownLayout, tapKeys, typeInField, typeOnKeyboard } from "./keyboardReach.mjs";
import { tapAt, tapTouchAreaEdge } from "./placement.mjs";

/** @typedef {import("playwright-core").Page} Page */
/** @typedef {import("playwright-core").Locator} Locator */

/** The text box of a form field, by the field's name. @param {Page | Locator} scope @param {string} name */
export const field = (scope, name) => scope.locator(`input[name="${name}"]`);

/**
 * Types the start of a name on the keys of a suggestion field, in place of what it held, and taps
 * one of the names it offers.
 * @param {Page} page @param {string} name the field's name @param {string} typed @param {string} choice
 */
export async function pickSuggestion(page, name, typed, choice) {
  const input = field(page, name);
  await typeInField(page, input, typed, { clear: true });
  const offered = page.locator(".chakra-popover__body").getByText(choice, { exact: true });
  const picked = async () => (await input.inputValue()).trim().toLowerCase() === choice.toLowerCase();
  // The list can still move under the finger as the answer to the last key arrives: a tap that
  // met it elsewhere is made again where the name is drawn now, as a person does.
  await eventually(
    async () => {
      if (await picked()) return true;
      if ((await offered.count()) > 0) await tapAt(page, offered);
      return picked();
    },
    { message: `"${choice}" picked in ${name}` },
  );
}

const sleep = (/** @type {number} */ ms) => new Promise((resolve) => setTimeout(resolve, ms));

/**
 * Taps a field where it is drawn and, on the keyboard it opens, empties it first when asked; then
 * taps the layout keys that lead to the first character's layout. Gives the centres of the keys
 * that type `keys` from there, each found once: the taps that follow do not wait on the page to
 * look again, so they keep the pace. Those keys lie on one layout.
 * @param {Locator} input @param {string} keys @param {{ clear?: boolean }} options
 */
async function keysOfField(input, keys, { clear = false }) {
  const page = input.page();
  await tapAt(page, input);
  if (clear) await clearOnKeyboard(page, input);
  const captions = captionsFor(keys, await shownLayout(page));
  const first = captions.findIndex((caption) => !isLayoutKey(caption));
  const typed = first < 0 ? [] : captions.slice(first);
  if (first > 0) await tapKeys(page, captions.slice(0, first));
  if (typed.some(isLayoutKey)) throw new Error(`"${keys}" changes layout midway: typed at a pace, its keys lie on one layout`);
  return keyCentres(page, typed);
}

/**
 * The paces a person types into a field at: keys 0 ms and 5 ms apart, keys sent while the page's
 * main thread runs one long task after another, and keys that queue up behind one long task.
 */
export const TYPING_PACES = /** @type {const} */ (["0 ms apart", "5 ms apart", "while the page is busy", "queued behind a long task"]);

/**
 * Taps a field and the keys of the keyboard it opens at one of the `TYPING_PACES` (with `clear`,
 * its text emptied first with the keyboard's own keys).
 * @param {Locator} input @param {string} keys @param {(typeof TYPING_PACES)[number]} pace @param {{ clear?: boolean }} [options]
 */
export async function typeAtPace(input, keys, pace, options = {}) {
  const page = input.page();
  const centres = await keysOfField(input, keys, options);
  const tap = (/** @type {{ x: number, y: number }} */ key) => page.mouse.click(key.x, key.y);
  if (pace === "0 ms apart" || pace === "5 ms apart") {
    for (const key of centres) {
      await tap(key);
      if (pace === "5 ms apart") await sleep(5);
    }
  } else if (pace === "while the page is busy") {
    const busy = await page.evaluate(() =>
      setInterval(() => {
        const end = performance.now() + 20;
        while (performance.now() < end);
      }, 0),
    );
    for (const key of centres) await tap(key);
    await page.evaluate((id) => clearInterval(id), busy);
  } else {
    await page.evaluate(() =>
      setTimeout(() => {
        const end = performance.now() + 300;
        while (performance.now() < end);
      }, 0),
    );
    // Sent without waiting for one another, so they reach the page while the task still runs.
    await Promise.all(centres.map(tap));
  }
}

/** @param {Locator} locator */
export const text = async (locator) => (await locator.innerText()).trim();

/** @param {Locator} locator */
export const texts = async (locator) => (await locator.allInnerTexts()).map((entry) => entry.trim());

/**
 * The element whose whole text is `wording`, letter case included: `getByText` alone also finds
 * an element whose text merely contains it, in any case.
 * @param {Page | Locator} scope @param {string} wording
 */
export const exactText = (scope, wording) => scope.getByText(wording, { exact: true });

/** The lines of a text as a person reads them: trimmed, blank ones left out. @param {string} value */
export const textLines = (value) =>
  value
    .split("\n")
    .map((line) => line.trim())
    .filter(Boolean);

/** Whether the element holds the page's focus. @param {import("playwright-core").Locator} locator */
export const isFocused = (locator) => locator.evaluate((element) => element === document.activeElement);

/** The validation and refusal messages under the fields. @param {Page | Locator} scope */
export const errorTexts = (scope) => texts(scope.locator('[data-part="error-text"]'));

/**
 * The captions of the framed fields in a scope, as they read on screen, each with whether its red
 * star marks it required. @param {Page | Locator} scope @returns {Promise<{ caption: string, required: boolean }[]>}
 */
export const fieldCaptions = (scope) =>
  scope.locator('label[data-scope="field"][data-part="label"]').evaluateAll((labels) =>
    labels.map((label) => {
      const mark = label.querySelector('[data-testid="required-mark"]');
      const shown = /** @type {HTMLElement} */ (label).innerText.trim();
      return { caption: mark ? shown.slice(0, shown.length - /** @type {HTMLElement} */ (mark).innerText.length).trim() : shown, required: !!mark };
    }),
  );

/** The captions of the buttons in a dialog's footer, in order. @param {Locator} dialog */
export const footerButtons = (dialog) => texts(dialog.locator(".chakra-dialog__footer").getByRole("button"));

/** The titles of the menu cards a screen offers. @param {Page} page */
export const menuCardTitles = (page) => texts(page.locator('[data-testid="menu-card"] p:first-child'));

/**
 * Types the user name and password on the keys, in place of what the fields held, and sends them
 * by the keyboard's Enter (the keyboard covers the button). @param {Page} page @param {string} username @param {string} password
 */
export async function signIn(page, username, password) {
  await typeInField(page, field(page, "username"), username, { clear: true });
  await typeInField(page, field(page, "password"), password, { clear: true });
  await tapKeys(page, ["Enter"]);
}

/** Opens the device settings from the kiosk footer. @param {Page} page */
export async function openDeviceSettings(page) {
  await page.getByTestId("kiosk-footer").click();
  await page.getByTestId("device-settings-form").waitFor();
}

/** Opens a kit select by its field name and picks the option of that label. @param {Page} page @param {string} name @param {string} label */
export async function chooseOption(page, name, label) {
  await page.getByTestId(`select-trigger-${name}`).click();
  await page.getByRole("option", { name: label, exact: true }).click();
}

/** The chevron at the end of a kit select, by its field name. @param {Page} page @param {string} name */
export const selectChevron = (page, name) => page.getByTestId(`select-trigger-${name}`).locator("..").locator('[data-part="indicator"]');

/**
 * Filters a list by one of its options, choosing the rows of those labels, and applies it.
 * @param {Page} page @param {string} option the filter's name @param {string[]} labels
 */
export async function filterBy(page, option, labels) {
  await page.getByTestId("filter-button").click();
  await page.getByTestId(`filter-option-${option}`).click();
  for (const label of labels) await page.getByTestId("choice-row").filter({ hasText: label }).click();
  await page.getByTestId("filter-option-save").click();
  await page.getByTestId("filter-apply").click();
}

/**
 * Removes what a tag stands for by its "×", named "Remover" for assistive technology, tapped at the
 * edge of the area a finger presses it over. @param {Page} page @param {Locator} tag @param {string} what
 */
export async function removeByTag(page, tag, what) {
  assert.equal(await tag.getByRole("button", { name: "Remover", exact: true }).count(), 1, `${what}: its "×" is named "Remover"`);
  await tapTouchAreaEdge(page, tag.getByRole("button"), `the "×" of ${what}`);
}

/** Chooses the list's order by its text in the open filter dialog. @param {Page} page @param {string} label */
export const chooseOrder = (page, label) => chooseOption(page, "order", label);

/** Closes a dialog as a person does, by the "×" at its top (the kiosk has no Escape key). @param {Locator} dialog */
export const closeDialog = (dialog) => dialog.getByRole("button", { name: "Close", exact: true }).first().click();

/** How many close "×" a dialog draws at its top. @param {Locator} dialog */
export const closeIcons = (dialog) => dialog.getByRole("button", { name: "Close", exact: true }).count();

/** The open dialog that shows this text. @param {Page} page @param {string} text */
export const dialogWith = (page, text) => page.getByRole("dialog").filter({ hasText: text });

/**
 * What a message (a dialog's, or a step's title block) says, whole: its title and its message.
 * @param {Locator} scope
 */
export async function messageOf(scope) {
  const [title, message] = await Promise.all([text(scope.getByRole("heading", { level: 1 })), text(scope.getByTestId("title-block-message"))]);
  return { title, message };
}

/**
 * Types into a list's search bar on its keyboard, replacing what it held, and closes the keyboard
 * again, as a person does before looking through the list.
 * @param {Page} page @param {string} text
 */
export async function searchList(page, text) {
  const search = page.locator("#search-input").first();
  await tapAt(page, search);
  await clearOnKeyboard(page, search);
  await typeOnKeyboard(page, text);
  await closeKeyboard(page);
}

/** Presses a page number of a list's paginator. @param {Page | Locator} scope @param {number} number */
export const goToPage = (scope, number) =>
  scope
    .getByTestId("paginator-page")
    .filter({ hasText: new RegExp(`^${number}$`) })
    .click();
/** Waits until the on-screen keyboard has slid in at the window's bottom; returns its top. @param {Page} page */
export function openKeyboardTop(page) {
  // Every form has its keyboard (a dialog's form over a page's form too): the open one.
  const panel = page.locator('[data-testid="keyboard-panel"][data-open="true"]');
  const viewport = page.viewportSize();
  return eventually(
    async () => {
      const box = await panel.boundingBox();
      return box && viewport && Math.abs(box.y + box.height - viewport.height) < 1 && box.y;
    },
    { message: "the keyboard slid in" },
  );
}
