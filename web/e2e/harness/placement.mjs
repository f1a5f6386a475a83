// Where things are drawn: inside the window, and what a finger meets where it taps.
import { assert, eventually } from "./expect.mjs";

/** @typedef {import("playwright-core").Page} Page */
/** @typedef {import("playwright-core").Locator} Locator */

/** Waits until the whole box of `locator` lies inside the window. @param {Page} page @param {Locator} locator */
export async function assertInWindow(page, locator) {
  const viewport = page.viewportSize();
  await eventually(
    async () => {
      const box = await locator.boundingBox();
      const inside = box && viewport && box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width && box.y + box.height <= viewport.height;
      if (inside) return true;
      throw new Error(`box ${JSON.stringify(box)} in a window of ${JSON.stringify(viewport)}`);
    },
    { message: "inside the window", timeoutMs: 5000 },
  );
}

/**
 * Waits until the box of `locator` ends at the window's bottom edge (a footer laid out there, not
 * somewhere mid-screen). @param {Page} page @param {Locator} locator @param {string} what
 */
export async function assertAtWindowBottom(page, locator, what) {
  const viewport = page.viewportSize();
  await eventually(
    async () => {
      const box = await locator.boundingBox();
      if (box && viewport && Math.abs(box.y + box.height - viewport.height) < 1) return true;
      throw new Error(`box ${JSON.stringify(box)} in a window of ${JSON.stringify(viewport)}`);
    },
    { message: `${what} at the window's bottom`, timeoutMs: 5000 },
  );
}

/**
 * Taps the centre of an element as a finger does, after checking that the element (or one of its
 * own children) is what is drawn there.
 * @param {Page} page @param {Locator} locator
 */
export async function tapAt(page, locator) {
  await locator.scrollIntoViewIfNeeded();
  const at = await locator.evaluate((element) => {
    const box = element.getBoundingClientRect();
    const x = box.x + box.width / 2;
    const y = box.y + box.height / 2;
    const hit = document.elementFromPoint(x, y);
    return { x, y, own: !!hit && element.contains(hit), hit: hit ? hit.outerHTML.slice(0, 120) : "nothing" };
  });
  assert.ok(at.own, `something else is drawn at (${at.x}, ${at.y}): ${at.hit}`);
  await page.mouse.click(at.x, at.y);
}

/**
 * How far the ink of an element's first glyphs is cut by whatever is drawn over it: the share of
 * points along its top edge (just inside it) where something else is hit. 0 when nothing covers it.
 * @param {Locator} locator
 */
export const coveredShareOfTop = (locator) =>
  locator.evaluate((element) => {
    const box = element.getBoundingClientRect();
    const points = 9;
    let covered = 0;
    for (let index = 0; index < points; index += 1) {
      const x = box.x + ((index + 0.5) * box.width) / points;
      const hit = document.elementFromPoint(x, box.y + 1);
      if (!hit || !(element === hit || element.contains(hit))) covered += 1;
    }
    return covered / points;
  });

/**
 * From the page's first frame on, keeps the boxes of the elements with this test id each time
 * they change, as a person sees them move. Call before the page is opened.
 * @param {Page} page @param {string} testId
 */
export async function watchBoxes(page, testId) {
  await page.addInitScript((id) => {
    /** @type {{ atMs: number, boxes: string[] }[]} */
    const seen = [];
    Object.defineProperty(window, "__e2eWatchedBoxes", { value: seen });
    const frame = () => {
      const boxes = [...document.querySelectorAll(`[data-testid="${id}"]`)].map((element) => {
        const { x, y, width, height } = element.getBoundingClientRect();
        return [x, y, width, height].map(Math.round).join(",");
      });
      if (boxes.length > 0 && seen.at(-1)?.boxes.join() !== boxes.join()) seen.push({ atMs: Math.round(performance.now()), boxes });
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }, testId);
}

/** The boxes `watchBoxes` saw, one entry per change, the first as they were first drawn. @param {Page} page */
export const watchedBoxes = (page) => page.evaluate(() => /** @type {{ atMs: number, boxes: string[] }[]} */ (window["__e2eWatchedBoxes"] ?? []));
