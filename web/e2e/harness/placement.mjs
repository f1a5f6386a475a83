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
  const at = await whatIsAtCentre(locator);
  assert.ok(at.own, `something else is drawn at (${at.x}, ${at.y}): ${at.hit}`);
  await page.mouse.click(at.x, at.y);
}

/**
 * The centre of `locator`, scrolled into view, and whether what is drawn there is its own (or
 * what holds it), with the start of what is there (for messages).
 * @param {Locator} locator @param {{ timeout?: number }} [options] how long to wait for it to be scrollable to
 */
export async function whatIsAtCentre(locator, options) {
  const before = await locator.evaluate(countScrolls);
  await locator.scrollIntoViewIfNeeded(options);
  // When that scrolled the page, what follows a scroll (a list of suggestions kept beside its
  // field) moves once the engine hands out the scroll event: ask what is drawn after that.
  await eventually(
    async () => {
      const now = await locator.evaluate(countScrolls);
      return now.offsets === before.offsets || now.scrolls > before.scrolls;
    },
    {
      message: "the scroll that brought it into view handed out",
      timeoutMs: 5000,
    },
  );
  return locator.evaluate((element) => {
    const box = element.getBoundingClientRect();
    const x = box.x + box.width / 2;
    const y = box.y + box.height / 2;
    const hit = document.elementFromPoint(x, y);
    return { x, y, own: !!hit && element.contains(hit), hit: hit ? hit.outerHTML.slice(0, 120) : "nothing" };
  });
}

/**
 * Where the boxes around the element (and the window) stand scrolled, and how many scroll events
 * the page has handed out so far (counted from the first call on), read in the page.
 * @param {Element} element
 */
function countScrolls(element) {
  // Serialised into the page on its own: nothing from this module is in reach there.
  const seen = /** @type {{ scrollsSeen?: { count: number } }} */ (/** @type {unknown} */ (window));
  if (!seen.scrollsSeen) {
    const counter = { count: 0 };
    seen.scrollsSeen = counter;
    addEventListener("scroll", () => (counter.count += 1), { capture: true, passive: true });
  }
  const offsets = [`${scrollX},${scrollY}`];
  for (let box = element.parentElement; box; box = box.parentElement) offsets.push(`${box.scrollLeft},${box.scrollTop}`);
  return { offsets: offsets.join(" "), scrolls: seen.scrollsSeen.count };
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

/** A finger's press area, in px: the least width and height a control is pressed over. */
export const TOUCH_SIZE = 44;

/**
 * The area a press reaches each element found over, as a finger meets it: from the element's
 * centre out to where something else is hit, each way, and checked at its four corners (inside a
 * rounded control's arcs).
 * @param {Locator} locator
 * `corner`: its top right corner, where a finger's centre still presses it.
 * @returns {Promise<{ name: string, area: { left: number, top: number, right: number, bottom: number }, corner: { x: number, y: number }, width: number, height: number, cornersOwn: boolean }[]>}
 */
export const pressAreas = (locator) =>
  locator.evaluateAll((elements) =>
    elements.map((element) => {
      const own = (x, y) => {
        const hit = document.elementFromPoint(x, y);
        return !!hit && element.contains(hit);
      };
      const box = element.getBoundingClientRect();
      const [cx, cy] = [box.left + box.width / 2, box.top + box.height / 2];
      const reach = (dx, dy) => {
        let step = 0;
        while (step < 200 && own(cx + (step + 1) * dx, cy + (step + 1) * dy)) step += 1;
        return step;
      };
      const area = { left: cx - reach(-1, 0), top: cy - reach(0, -1), right: cx + reach(1, 0), bottom: cy + reach(0, 1) };
      // A corner is read inside a rounded control's arc: a press beyond the arc lands beneath on purpose.
      const s = getComputedStyle(element);
      // A radius past half the box (a round control's 9999px) is drawn as half the box.
      const radius = Math.min(
        box.width / 2,
        box.height / 2,
        Math.max(...[s.borderTopLeftRadius, s.borderTopRightRadius, s.borderBottomLeftRadius, s.borderBottomRightRadius].map((r) => parseFloat(r) || 0)),
      );
      const inset = 0.3 * radius;
      const cornersOwn = [area.left + inset, area.right - inset].every((x) => [area.top + inset, area.bottom - inset].every((y) => own(x, y)));
      const name = (element.getAttribute("aria-label") || element.textContent || element.tagName).trim().slice(0, 30);
      const corner = { x: area.right - inset, y: area.top + inset };
      return { name, area, corner, width: Math.round(area.right - area.left), height: Math.round(area.bottom - area.top), cornersOwn };
    }),
  );

/** Asserts that every element found is pressed over at least a finger's square. @param {Locator} locator @param {string} what */
export async function assertTouchArea(locator, what) {
  const areas = await pressAreas(locator);
  assert.ok(areas.length > 0, `${what}: none drawn`);
  const small = areas.filter(({ width, height, cornersOwn }) => width < TOUCH_SIZE - 1 || height < TOUCH_SIZE - 1 || !cornersOwn);
  assert.deepEqual(
    small.map(
      ({ name, width, height, cornersOwn }) => `"${name}" pressed over ${width}x${height} px${cornersOwn ? "" : ", its corners reaching something else"}`,
    ),
    [],
    `${what}: smaller than a finger's ${TOUCH_SIZE} px`,
  );
}

/**
 * Taps a control as a finger does at the top right corner of the area it is pressed over, once that
 * area is checked to be a finger's size. @param {Page} page @param {Locator} locator @param {string} what
 */
export async function tapTouchAreaEdge(page, locator, what) {
  await locator.scrollIntoViewIfNeeded();
  await assertTouchArea(locator, what);
  const [{ corner }] = await pressAreas(locator);
  await page.mouse.click(corner.x, corner.y);
}

/**
 * Asserts that the page is no taller than the window, so its header stays at the top and its
 * footer at the bottom, with no room left under it for a keyboard that is not open.
 * @param {Page} page
 */
export async function assertPageFitsWindow(page) {
  const { height, innerHeight, room } = await page.evaluate(() => ({
    height: document.documentElement.scrollHeight,
    innerHeight: window.innerHeight,
    room: getComputedStyle(document.getElementById("root") ?? document.body).paddingBottom,
  }));
  assert.ok(height <= innerHeight, `the page is ${height} px tall in a window of ${innerHeight} (room under the root: ${room})`);
}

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
