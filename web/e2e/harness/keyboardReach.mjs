// What a person reaches on the open on-screen keyboard, by where its keys are drawn.
import { assert, eventually } from "./expect.mjs";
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
 * Waits until the box of `locator` (and, when given, of `below`, such as its error line) lies
 * between the window's top and the open keyboard's top.
 * @param {Page} page @param {Locator} locator @param {Locator} [below]
 */
export async function assertAboveKeyboard(page, locator, below) {
  const keyboardTop = await openPanelTop(page);
  await eventually(
    async () => {
      const boxes = await Promise.all([locator, ...(below ? [below] : [])].map((entry) => entry.boundingBox()));
      if (boxes.every((box) => box && box.y >= 0 && box.y + box.height <= keyboardTop)) return true;
      throw new Error(`boxes ${JSON.stringify(boxes)}`);
    },
    { message: `above the keyboard's top ${keyboardTop}`, timeoutMs: 5000 },
  );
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
