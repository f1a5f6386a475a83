// A person's steps on a suggestion field (an autocomplete over a back-end list of names).
import { eventually } from "./expect.mjs";
import { screenText, swipeUntil } from "./swipe.mjs";

/** @typedef {import("playwright-core").Page} Page */

/** The open list of suggestions under (or over) the field being typed. @param {Page} page */
export const suggestionList = (page) => page.locator(".chakra-popover__body").filter({ visible: true });

/** How many suggestions the open list holds now. @param {Page} page */
export const shownSuggestions = (page) => suggestionList(page).locator(":scope > [aria-selected]").count();

/** `count` names of a catalogue, `stem 01` on, as a list query answers them. @param {string} stem @param {number} count @param {number} [firstId] */
export const catalogueNames = (stem, count, firstId = 1) =>
  Array.from({ length: count }, (_, index) => ({ id: firstId + index, name: `${stem} ${String(index + 1).padStart(2, "0")}` }));

/**
 * Swipes the open list of suggestions down to its end: gives the counts it held, one per change,
 * from the first one on (20, 40, …), and waits for `last` to be drawn in the list.
 * @param {Page} page @param {string} last the last name of the list @returns {Promise<number[]>}
 */
export async function swipeSuggestionsToEnd(page, last) {
  const list = suggestionList(page);
  const counts = [
    await eventually(() => shownSuggestions(page), { message: "suggestions shown" }).catch(async (error) => {
      throw new Error(`${error.message}; the screen shows: ${await screenText(page)}`);
    }),
  ];
  const lastRow = list.getByText(last, { exact: true });
  const reached = async () => {
    const count = await shownSuggestions(page);
    if (count !== counts.at(-1)) counts.push(count);
    return (await lastRow.count()) > 0 && lastRowInList(list, lastRow);
  };
  await swipeUntil(page, list, reached, { what: `"${last}" at the list's end` });
  return counts;
}

/**
 * Whether the row is drawn whole inside the list's own box (not under its clipped edge).
 * @param {import("playwright-core").Locator} list @param {import("playwright-core").Locator} row
 */
async function lastRowInList(list, row) {
  const [outer, inner] = await Promise.all([list.boundingBox(), row.boundingBox()]);
  return !!outer && !!inner && inner.y >= outer.y - 1 && inner.y + inner.height <= outer.y + outer.height + 1;
}

/**
 * Points just inside the top and bottom edges of everything drawn as the field around `input` (the
 * input and each box between it and the field's frame that draws a ring, a border or a fill): a
 * person taps there expecting the field.
 * @param {import("playwright-core").Locator} input @returns {Promise<{ x: number, y: number, what: string }[]>}
 */
export function drawnFieldEdges(input) {
  return input.evaluate((element) => {
    const drawn = (/** @type {Element} */ box) => {
      const style = getComputedStyle(box);
      const border = ["Top", "Right", "Bottom", "Left"].some((side) => parseFloat(style.getPropertyValue(`border-${side.toLowerCase()}-width`)) > 0);
      return style.boxShadow !== "none" || border || style.backgroundColor !== "rgba(0, 0, 0, 0)";
    };
    /** @type {{ x: number, y: number, what: string }[]} */
    const points = [];
    for (let box = /** @type {Element | null} */ (element); box && !box.matches('[data-scope="field"][data-part="root"]'); box = box.parentElement) {
      if (!drawn(box)) continue;
      const rect = box.getBoundingClientRect();
      const what = `a ${box.tagName.toLowerCase()} drawn ${Math.round(rect.height)} px tall`;
      const x = Math.round(rect.left + rect.width / 2);
      points.push({ x, y: Math.round(rect.top + 4), what }, { x, y: Math.round(rect.bottom - 4), what });
    }
    return points;
  });
}
