// A finger's swipe over a list: the browser's own scroll input, started where the list is drawn
// and uncovered and as long as what is drawn of it, never a jump of the page's own making.
import { afterRenders, assert, eventually } from "./expect.mjs";

/** @typedef {import("playwright-core").Page} Page */
/** @typedef {import("playwright-core").Locator} Locator */

/** The start of what the screen shows, once it shows something (for messages). @param {Page} page */
export async function screenText(page) {
  const text = async () => (await page.locator("body").innerText()).replace(/\s+/g, " ").trim().slice(0, 160);
  return eventually(text, { timeoutMs: 2000, message: "a screen" }).catch(() => "nothing");
}

/**
 * Where a finger can start a swipe on `locator`: a point of the window where it (or what it holds,
 * drawn past its own box) lies uncovered by the keyboard or a footer, with the height of that stretch.
 * @param {Locator} locator
 */
async function swipeStart(locator) {
  return locator.evaluate((element) => {
    const box = element.getBoundingClientRect();
    const x = box.left + box.width / 2;
    const own = (/** @type {number} */ y) => {
      const hit = document.elementFromPoint(x, y);
      return !!hit && element.contains(hit);
    };
    // From the window's bottom up to the lowest point the list is under, then up to where it stops.
    let y = window.innerHeight - 8;
    while (y > 0 && !own(y)) y -= 8;
    let top = y;
    while (top - 8 > 0 && own(top - 8)) top -= 8;
    if (y > 0) return { x, y, height: y - top };
    return { x, y: -1, height: 0, hit: document.elementFromPoint(x, window.innerHeight / 2)?.outerHTML.slice(0, 120) ?? "nothing" };
  });
}

/** The scroll offsets and heights of every box that can scroll: they change when a swipe moves something or rows come. @param {Page} page */
const scrollState = (page) =>
  page.evaluate(() =>
    [document.scrollingElement, ...document.querySelectorAll("*")]
      .filter((element) => element && element.scrollHeight > element.clientHeight)
      .map((element) => `${element?.scrollTop}/${element?.scrollHeight}`)
      .join(","),
  );

/**
 * One upward swipe of a finger over `locator` (what lies beneath comes up), `distance` pixels long
 * at most, and within the part of it that is drawn.
 * @param {Page} page @param {Locator} locator @param {number} [distance]
 */
export async function swipeUp(page, locator, distance = 400) {
  if ((await locator.count()) === 0) {
    throw new assert.AssertionError({ message: `the list swiped over has gone from the screen, which shows: ${await screenText(page)}`, operator: "swipe" });
  }
  const start = await swipeStart(locator);
  assert.ok(start.y >= 0, `nothing of the list is uncovered to swipe on: ${start.hit}`);
  await page.mouse.move(start.x, start.y);
  await page.mouse.wheel(0, Math.max(40, Math.min(distance, start.height - 4)));
  await afterRenders(page);
}

/**
 * Swipes up over `locator` until `reached()` holds, as a person swipes down a list to its end;
 * fails when neither a swipe nor the wait for more rows moves anything before that, or after `most` swipes.
 * @param {Page} page @param {Locator} locator @param {() => Promise<boolean>} reached @param {{ most?: number, what?: string }} [options]
 */
export async function swipeUntil(page, locator, reached, { most = 40, what = "the end of the list" } = {}) {
  for (let swipes = 0; swipes < most; swipes += 1) {
    if (await reached()) return swipes;
    const before = await scrollState(page);
    await swipeUp(page, locator);
    if ((await scrollState(page)) !== before) continue;
    // A list that loads its next rows as it ends stands still until they come.
    const moved = await eventually(async () => (await reached()) || (await scrollState(page)) !== before, { timeoutMs: 2000, message: "rows" }).catch(
      () => false,
    );
    if (!moved) break;
  }
  if (await reached()) return most;
  throw new assert.AssertionError({ message: `${what} not reached by swiping over the list`, actual: false, expected: true, operator: "swipe" });
}

/**
 * Whether a finger can press `locator` where it is now: drawn whole in the window, and it (or its
 * own child) is what lies at its centre, not a footer, the keyboard or the edge of a box that clips it.
 * @param {Locator} locator
 */
export async function reachable(locator) {
  if ((await locator.count()) === 0) return false;
  return locator.evaluate((element) => {
    const box = element.getBoundingClientRect();
    if (box.width === 0 || box.top < 0 || box.left < 0 || box.bottom > window.innerHeight || box.right > window.innerWidth) return false;
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return !!hit && element.contains(hit);
  });
}

/**
 * Swipes up over `over` until `target` can be pressed where it is drawn, then taps it there.
 * @param {Page} page @param {Locator} over @param {Locator} target @param {string} what
 */
export async function swipeToAndTap(page, over, target, what) {
  await swipeUntil(page, over, () => reachable(target), { what });
  const box = await target.boundingBox();
  assert.ok(box, `${what}: drawn`);
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}
