// What a person reaches on the open on-screen keyboard, by where its keys are drawn.
import { assert, eventually } from "./expect.mjs";
import { tapAt, whatIsAtCentre } from "./placement.mjs";
import { hiddenParts } from "./layout.mjs";
import { scaled } from "./timeBudget.mjs";

/** @typedef {import("playwright-core").Page} Page */
/** @typedef {import("playwright-core").Locator} Locator */

/** The keyboard panel that is open now (other forms keep theirs closed). @param {Page} page */
export const openKeyboardPanel = (page) => page.locator('[data-testid="keyboard-panel"][data-open="true"]');

/**
 * Waits until the open keyboard has slid in at the window's bottom; returns its top. Unlike
 * `openKeyboardTop`, it holds where several forms each have a keyboard.
 * @param {Page} page
 */
export function openPanelTop(page) {
  const viewport = page.viewportSize();
  return eventually(
    async () => {
      const box = await openKeyboardPanel(page).boundingBox();
      return box && viewport && Math.abs(box.y + box.height - viewport.height) < 1 && box.y;
    },
    { message: "the keyboard slid in" },
  );
}

/** @typedef {string | { icon: string }} KeyCaption */
// Keys drawn as an icon, named by the icon a person sees; every other key by the text it shows ("q", "123", "Fechar").
export const SPACE = { icon: "lucide-space" };
export const SHIFT = { icon: "lucide-arrow-big-up-dash" };
export const UNSHIFT = { icon: "lucide-arrow-big-down-dash" };
export const BACKSPACE = { icon: "lucide-delete" };

const escapeRegExp = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
/** @param {KeyCaption} caption */
const captionName = (caption) => (typeof caption === "string" ? caption : `the ${caption.icon.replace(/^lucide-/, "")} icon`);

/**
 * A key of the open keyboard, by what it shows: its caption text, exactly, or its icon. The key's
 * value (what it types) is never read, so a key whose caption lies is pressed by its caption.
 * @param {Page} page @param {KeyCaption} caption
 */
export const keyboardKey = (page, caption) =>
  typeof caption === "string"
    ? openKeyboardPanel(page)
        .locator(".hg-button")
        .filter({ hasText: new RegExp(`^${escapeRegExp(caption)}$`) })
    : openKeyboardPanel(page).locator(`.hg-button:has(svg.${caption.icon})`);

/**
 * Finds, in the page, the keys of the open keyboard that show `caption` (its text, exactly, or its
 * icon) and what is drawn at the centre of the first: whether that point lies inside the open
 * keyboard, and a short description of the element there (for messages).
 * @param {{ text?: string, icon?: string }} caption
 */
function keyAtCentre(caption) {
  const panel = document.querySelector('[data-testid="keyboard-panel"][data-open="true"]');
  const keys = panel
    ? [...panel.querySelectorAll(".hg-button")].filter((key) =>
        caption.icon !== undefined ? key.querySelector(`svg.${caption.icon}`) : (key.textContent ?? "").trim() === caption.text,
      )
    : [];
  if (keys.length === 0) return { shown: 0 };
  const box = keys[0].getBoundingClientRect();
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  const hit = document.elementFromPoint(x, y);
  const describe = (/** @type {Element | null} */ node) =>
    node
      ? `${node.tagName.toLowerCase()}${node.getAttribute("data-testid") ? `[data-testid=${node.getAttribute("data-testid")}]` : ""}${node.className && typeof node.className === "string" ? `.${node.className.trim().split(/\s+/).join(".")}` : ""}`
      : "nothing";
  return { shown: keys.length, x, y, onKeyboard: !!hit && !!panel && panel.contains(hit), hit: describe(hit) };
}

/**
 * What is drawn at the centre of a key: whether that point lies inside the open keyboard, and a
 * short description of the element there (for messages). One key shows the caption, no more.
 * One look in the page where the key is drawn already; else it waits for the key first.
 * @param {Page} page @param {KeyCaption} caption
 */
export async function whatIsAtKey(page, caption) {
  const wanted = typeof caption === "string" ? { text: caption } : { icon: caption.icon };
  let at = await page.evaluate(keyAtCentre, wanted);
  if (at.shown === 0) {
    await keyboardKey(page, caption).first().waitFor();
    at = await page.evaluate(keyAtCentre, wanted);
  }
  assert.equal(at.shown, 1, `keys showing ${captionName(caption)} on the open keyboard`);
  return /** @type {{ x: number, y: number, onKeyboard: boolean, hit: string }} */ (at);
}

/**
 * The centre of a key of the open keyboard, after checking that the key is what lies at that point.
 * @param {Page} page @param {KeyCaption} caption
 */
async function reachableKey(page, caption) {
  const at = await whatIsAtKey(page, caption);
  assert.ok(at.onKeyboard, `the key ${captionName(caption)} is drawn at (${at.x}, ${at.y}); found there: ${at.hit}`);
  return at;
}

/**
 * Taps keys of the open keyboard one by one where they are drawn, by what they show, as a finger
 * does (a mouse press at the key's centre), after checking that the key is what lies at that point.
 * @param {Page} page @param {KeyCaption[]} captions
 */
export async function tapKeys(page, captions) {
  await openPanelTop(page);
  for (const caption of captions) {
    const at = await reachableKey(page, caption);
    await page.mouse.click(at.x, at.y);
  }
}

/**
 * The centres of the keys showing `captions` on the layout the open keyboard shows now, each found
 * and checked once, in the order of `captions`: for taps sent faster than a look at the page takes.
 * @param {Page} page @param {KeyCaption[]} captions @returns {Promise<{ x: number, y: number }[]>}
 */
export async function keyCentres(page, captions) {
  await openPanelTop(page);
  /** @type {Map<KeyCaption, { x: number, y: number }>} */
  const found = new Map();
  for (const caption of captions) if (!found.has(caption)) found.set(caption, await reachableKey(page, caption));
  return captions.map((caption) => /** @type {{ x: number, y: number }} */ (found.get(caption)));
}

/**
 * The keys a person taps to type `text` from the keyboard's layout `start` ("default", "uppercase",
 * "numchars", "chars" or the numbers pad "numbers"): small and capital letters, digits, the signs
 * of the digits and symbols layouts, spaces, "." and ",", each layout reached by its own key.
 * @param {string} text @param {string} [start]
 */
function keysFor(text, start = "default") {
  /** @type {string[]} */
  const keys = [];
  let layout = start;
  const to = (/** @type {string} */ wanted) => {
    if (layout === wanted || layout === "numbers") return;
    if (wanted === "chars") {
      // The symbols are reached from the digits layout only.
      to("numchars");
      keys.push("{chars}");
    } else if (wanted === "numchars") keys.push("{numchars}");
    else {
      if (layout === "numchars" || layout === "chars") keys.push("{abc}");
      else if (layout === "uppercase") keys.push("{lowercase}");
      if (wanted === "uppercase") keys.push("{uppercase}");
    }
    layout = wanted;
  };
  for (const char of text) {
    if (layout === "numbers" && !/^[0-9]$/.test(char)) throw new Error(`"${char}" has no key on the numbers pad`);
    if (/^[a-zç]$/.test(char)) to("default");
    else if (/^[A-ZÇ]$/.test(char)) to("uppercase");
    else if (/^[0-9/:;()$&@?!"'-]$/.test(char)) to("numchars");
    else if (/^[[\]{}#%^*+=_|~<>€£¥•]$/.test(char)) to("chars");
    else if (!/^[ .,]$/.test(char)) throw new Error(`"${char}" has no key on the keyboard's layouts`);
    keys.push(char === " " ? "{space}" : char);
  }
  return keys;
}

// The caption a person reads on each layout or blank key (`keysFor` names keys by their value).
/** @type {Record<string, KeyCaption>} */
const KEY_CAPTIONS = { "{space}": SPACE, "{uppercase}": SHIFT, "{lowercase}": UNSHIFT, "{numchars}": "123", "{abc}": "ABC", "{chars}": "#+=" };
/** Whether a key only changes the layout shown (it types nothing). @param {KeyCaption} caption */
export const isLayoutKey = (caption) => caption !== SPACE && Object.values(KEY_CAPTIONS).includes(caption);
/**
 * The captions a person reads on the keys that type `text` from the layout `start` (see `keysFor`).
 * @param {string} text @param {string} [start] @returns {KeyCaption[]}
 */
export const captionsFor = (text, start) => keysFor(text, start).map((key) => KEY_CAPTIONS[key] ?? key);

/**
 * The layout the open keyboard shows ("default", "uppercase", "numchars", "chars" or the numbers
 * pad "numbers"), told by the layout keys it draws. @param {Page} page
 */
export async function shownLayout(page) {
  await openPanelTop(page);
  // The keys are drawn once the keyboard's library has loaded.
  await openKeyboardPanel(page).locator(".hg-button").first().waitFor();
  for (const [key, layout] of [
    ["{uppercase}", "default"],
    ["{lowercase}", "uppercase"],
    ["{chars}", "numchars"],
    ["{abc}", "chars"],
  ])
    if ((await keyboardKey(page, KEY_CAPTIONS[key]).count()) > 0) return layout;
  return "numbers";
}

/**
 * Types `text` on the open keyboard, from the layout it shows, key by key where each is drawn and
 * by the caption a person reads on it. @param {Page} page @param {string} text
 */
export const typeOnKeyboard = async (page, text) => tapKeys(page, captionsFor(text, await shownLayout(page)));

/**
 * Taps a field where it is drawn and types `text` on the keyboard it opens, by the keys' captions:
 * with `clear`, its "Limpar" first (on the digits pad, which has none, its backspace once per
 * character the field shows); with `close`, its "Fechar" after.
 * @param {Page} page @param {Locator} input @param {string} text @param {{ clear?: boolean, close?: boolean }} [options]
 */
export async function typeInField(page, input, text, { clear = false, close = false } = {}) {
  await tapAt(page, input);
  if (clear) await clearOnKeyboard(page, input);
  await typeOnKeyboard(page, text);
  if (close) await closeKeyboard(page);
}

/**
 * Empties the field the open keyboard types into with the keys a person has: its "Limpar", or on
 * the digits pad, which has none, its backspace once per character the field shows.
 * @param {Page} page @param {Locator} input
 */
export async function clearOnKeyboard(page, input) {
  if ((await shownLayout(page)) === "numbers") await tapKeys(page, Array((await input.inputValue()).length).fill(BACKSPACE));
  else await tapKeys(page, ["Limpar"]);
}

/**
 * Holds a finger on a key of the open keyboard for `ms` of the page's faked clock, then lifts it.
 * @param {Page} page @param {KeyCaption} caption @param {number} ms
 */
export async function holdKey(page, caption, ms) {
  await openPanelTop(page);
  const at = await reachableKey(page, caption);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await page.clock.runFor(ms);
  await page.mouse.up();
}

/**
 * Waits until `locator` (and, when given, `below`, such as its error line) shows whole between the
 * window's top and the open keyboard's top, with nothing drawn over it there (a dialog's footer
 * raised over the field a person types into).
 * @param {Page} page @param {Locator} locator @param {Locator} [below]
 */
export async function assertAboveKeyboard(page, locator, below) {
  const keyboardTop = await openPanelTop(page);
  await eventually(
    async () => {
      const hidden = (await Promise.all([locator, ...(below ? [below] : [])].map((entry) => hiddenParts(entry, { above: openKeyboardPanel(page) })))).flat();
      if (hidden.length === 0) return true;
      throw new Error(hidden.join("; "));
    },
    { message: `in sight above the keyboard's top ${keyboardTop}`, timeoutMs: 5000 },
  );
}

/**
 * A dialog as it has opened: its title in sight and no field typed into, so no keyboard hides what
 * it asks before a person taps a field. Waits out the frames in which the dialog sets its focus.
 * @param {Page} page @param {Locator} title
 */
export async function assertOpenedUntyped(page, title) {
  await title.waitFor();
  const typing = await page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(!!document.activeElement?.matches("input, textarea"))))),
  );
  assert.equal(typing, false, "no field takes the focus as the dialog opens");
  assert.equal(await openKeyboardPanel(page).count(), 0, "the dialog opens without the keyboard over it");
  assert.deepEqual(await hiddenParts(title), [], "the dialog opens with its title in sight");
}

/**
 * Closes the open keyboard with its own "Fechar" key, tapped where it is drawn, as a person does
 * before pressing what it covers. A form without the keyboard has nothing to close.
 * @param {Page} page
 */
export async function closeKeyboard(page) {
  const panel = openKeyboardPanel(page);
  // Focusing a field opens the panel a commit later.
  if (
    !(await panel.waitFor({ timeout: scaled(3000) }).then(
      () => true,
      () => false,
    ))
  )
    return;
  await tapKeys(page, ["Fechar"]);
  // Another form behind a dialog has its own closed panel: wait for no panel open, not for a closed one.
  await panel.waitFor({ state: "detached" });
}

/**
 * Asserts that no box keeps the room it made under itself for a keyboard while none is open: the
 * page's root and a dialog's body end where their content ends.
 * @param {Page} page
 */
export async function assertNoKeyboardRoom(page) {
  assert.equal(await openKeyboardPanel(page).count(), 0, "no keyboard open");
  const room = await page.evaluate(() => ({
    root: getComputedStyle(document.getElementById("root") ?? document.body).paddingBottom,
    boxes: document.querySelectorAll("[data-keyboard-open]").length,
  }));
  assert.deepEqual(room, { root: "0px", boxes: 0 }, "room for a keyboard that is not open");
}

/** Marks each input a person could type into on the screen as it stands, so it is found again as itself. */
const PROBE_MARK = "data-keyboard-probe";

/**
 * The text inputs and text areas a person could type into on the screen as it stands (drawn,
 * enabled, writable, and what lies at their centre once scrolled to), each tapped in turn: those
 * whose tap opens no keyboard on top, described for a failure line. Each keyboard opened is closed
 * again with its "Fechar". Each input is marked before the first tap and found by its mark, so a
 * screen that changes under the taps (an input added or removed) neither shifts the rest nor keeps
 * the check waiting for an input that has gone: a gone or hidden input is passed over.
 * @param {Page} page
 * @returns {Promise<string[]>}
 */
export async function inputsWithoutKeyboard(page) {
  const marks = await page.locator("input, textarea").evaluateAll((elements, mark) => {
    for (const marked of document.querySelectorAll(`[${mark}]`)) marked.removeAttribute(mark);
    return elements.flatMap((element, index) => {
      const input = /** @type {HTMLInputElement} */ (element);
      const textLike = input.tagName === "TEXTAREA" || ["text", "search", "email", "tel", "url", "password", "number"].includes(input.type);
      const style = getComputedStyle(input);
      const drawn = input.getClientRects().length > 0 && style.visibility === "visible" && Number(style.opacity) > 0;
      if (!textLike || !drawn || input.disabled || input.readOnly) return [];
      input.setAttribute(mark, String(index));
      return [String(index)];
    });
  }, PROBE_MARK);
  const missing = [];
  for (const mark of marks) {
    const input = page.locator(`[${PROBE_MARK}="${mark}"]`);
    const stillTypable = await input.evaluateAll(
      (found) => found.length === 1 && found[0].getClientRects().length > 0 && !(/** @type {HTMLInputElement} */ (found[0]).disabled),
    );
    if (!stillTypable) continue;
    const at = await whatIsAtCentre(input, { timeout: scaled(5000) }).catch(() => undefined);
    // Gone while scrolled to, or under a dialog or a list laid over it: not a person's to tap now.
    if (!at?.own) continue;
    const name = await input
      .evaluate((element) => element.getAttribute("name") || element.id || element.getAttribute("placeholder") || element.tagName.toLowerCase(), undefined, {
        timeout: scaled(5000),
      })
      .catch(() => undefined);
    if (name === undefined) continue;
    await page.mouse.click(at.x, at.y);
    const opened = await openKeyboardPanel(page)
      .waitFor({ timeout: scaled(2000) })
      .then(
        () => true,
        () => false,
      );
    if (!opened) {
      missing.push(`"${name}" opens no keyboard`);
      continue;
    }
    await openPanelTop(page);
    const close = await whatIsAtKey(page, "Fechar");
    if (!close.onKeyboard) missing.push(`"${name}" opens a keyboard under ${close.hit}`);
    await page.mouse.click(close.x, close.y);
    await openKeyboardPanel(page).waitFor({ state: "detached" });
  }
  return missing;
}
