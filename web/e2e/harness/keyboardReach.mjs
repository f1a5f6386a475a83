// What a person reaches on the open on-screen keyboard, by where its keys are drawn.
import { assert, eventually } from "./expect.mjs";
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

/** A key of the open keyboard, by its name ("q", "{space}", "{close}"). @param {Page} page @param {string} key */
export const keyboardKey = (page, key) => openKeyboardPanel(page).locator(`.hg-button[data-skbtn="${key.replace(/"/g, '\\"')}"]`);

/**
 * What is drawn at the centre of a key: whether that point lies inside the open keyboard, and a
 * short description of the element there (for messages).
 * @param {Page} page @param {string} key
 */
export async function whatIsAtKey(page, key) {
  const button = keyboardKey(page, key);
  await button.waitFor();
  return button.evaluate((element) => {
    const box = element.getBoundingClientRect();
    const x = box.x + box.width / 2;
    const y = box.y + box.height / 2;
    const hit = document.elementFromPoint(x, y);
    const describe = (node) =>
      node
        ? `${node.tagName.toLowerCase()}${node.getAttribute("data-testid") ? `[data-testid=${node.getAttribute("data-testid")}]` : ""}${node.className && typeof node.className === "string" ? `.${node.className.trim().split(/\s+/).join(".")}` : ""}`
        : "nothing";
    const panel = element.closest('[data-testid="keyboard-panel"]');
    return { x, y, onKeyboard: !!hit && !!panel && panel.contains(hit), hit: describe(hit) };
  });
}

/**
 * Taps keys of the open keyboard one by one where they are drawn, as a finger does (a mouse
 * press at the key's centre), after checking that the key is what lies at that point.
 * @param {Page} page @param {string[]} keys
 */
export async function tapKeys(page, keys) {
  await openPanelTop(page);
  for (const key of keys) {
    const at = await whatIsAtKey(page, key);
    assert.ok(at.onKeyboard, `the key "${key}" is drawn at (${at.x}, ${at.y}); found there: ${at.hit}`);
    await page.mouse.click(at.x, at.y);
  }
}

/**
 * The keys a person taps to type `text` from the keyboard's layout `start` ("default", "uppercase",
 * "numchars", "chars" or the numbers pad "numbers"): small and capital letters, digits, spaces, "." and ",",
 * each layout reached by its own key.
 * @param {string} text @param {string} [start]
 */
export function keysFor(text, start = "default") {
  /** @type {string[]} */
  const keys = [];
  let layout = start;
  const to = (/** @type {string} */ wanted) => {
    if (layout === wanted || layout === "numbers") return;
    if (wanted === "numchars") keys.push("{numchars}");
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
    else if (/^[0-9]$/.test(char)) to("numchars");
    else if (!/^[ .,]$/.test(char)) throw new Error(`"${char}" has no key on the keyboard's layouts`);
    keys.push(char === " " ? "{space}" : char);
  }
  return keys;
}

/** The layout the open keyboard shows, told by its layout keys. @param {Page} page */
async function shownLayout(page) {
  await openPanelTop(page);
  // The keys are drawn once the keyboard's library has loaded.
  await openKeyboardPanel(page).locator(".hg-button").first().waitFor();
  for (const [key, layout] of [
    ["{uppercase}", "default"],
    ["{lowercase}", "uppercase"],
    ["{chars}", "numchars"],
    ["{abc}", "chars"],
  ])
    if ((await keyboardKey(page, key).count()) > 0) return layout;
  return "numbers";
}

/** Types `text` on the open keyboard, from the layout it shows, key by key where each is drawn. @param {Page} page @param {string} text */
export const typeOnKeyboard = async (page, text) => tapKeys(page, keysFor(text, await shownLayout(page)));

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
  await tapKeys(page, ["{close}"]);
  // Another form behind a dialog has its own closed panel: wait for no panel open, not for a closed one.
  await panel.waitFor({ state: "detached" });
}
