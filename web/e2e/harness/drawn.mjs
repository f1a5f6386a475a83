// Where things are drawn, as a person sees them: text cut by the box that clips it, a control or a
// caption covered by something else, a part sticking out of its card, two things drawn over each other.
import { assert } from "./expect.mjs";

/** @typedef {import("playwright-core").Locator} Locator */
/** @typedef {{ top: number, right: number, bottom: number, left: number }} Sides */

// Half a pixel: sub-pixel layout rounds boxes that touch.
const SLACK = 0.5;

/**
 * How far the text of each element the locator finds sticks out of the box that clips it, per side
 * in pixels (0 when inside), with whether that box ends its text in an ellipsis. The text's own box
 * is its laid-out glyph boxes (a Range's rects), so the marks over capitals count; the clipping box
 * is the element's padding box when its overflow is hidden, else its nearest such ancestor's.
 * @param {Locator} locator
 * @returns {Promise<Array<{ text: string, ellipsis: boolean } & Sides>>}
 */
export function textOverflows(locator) {
  return locator.evaluateAll((elements) =>
    elements.map((element) => {
      let clip = element;
      while (clip.parentElement && getComputedStyle(clip).overflow === "visible") clip = clip.parentElement;
      const style = getComputedStyle(clip);
      const outer = clip.getBoundingClientRect();
      const box = { top: outer.top + clip.clientTop, left: outer.left + clip.clientLeft };
      Object.assign(box, { bottom: box.top + clip.clientHeight, right: box.left + clip.clientWidth });
      const range = document.createRange();
      range.selectNodeContents(element);
      const rects = [...range.getClientRects()].filter((rect) => rect.width > 0 && rect.height > 0);
      const out = (/** @type {number} */ value) => Math.max(0, Math.round(value * 10) / 10);
      return {
        text: (element.textContent ?? "").trim(),
        ellipsis: style.textOverflow === "ellipsis",
        top: out(box.top - Math.min(...rects.map((rect) => rect.top))),
        bottom: out(Math.max(...rects.map((rect) => rect.bottom)) - box.bottom),
        left: out(box.left - Math.min(...rects.map((rect) => rect.left))),
        right: out(Math.max(...rects.map((rect) => rect.right)) - box.right),
      };
    }),
  );
}

const cutSides = (/** @type {Sides} */ sides, /** @type {(keyof Sides)[]} */ names) =>
  names.filter((side) => sides[side] > SLACK).map((side) => `${side} by ${sides[side]} px`);

/** Asserts that a person reads the whole text of every element found: nothing of it is clipped. @param {Locator} locator @param {string} what */
export async function assertTextWhole(locator, what) {
  const found = await textOverflows(locator);
  assert.ok(found.length > 0, `${what}: nothing found`);
  const cut = found.flatMap((entry) => {
    const sides = cutSides(entry, ["top", "right", "bottom", "left"]);
    return sides.length ? [`"${entry.text}" cut at its ${sides.join(", ")}`] : [];
  });
  assert.deepEqual(cut, [], `${what}: text a person cannot read whole`);
}

/**
 * Asserts that every element's text is cut, if at all, only at its end and with an ellipsis: never at
 * the top or bottom (the marks over capitals), never at its start.
 * @param {Locator} locator @param {string} what
 */
export async function assertTextCutOnlyAtEnd(locator, what) {
  const found = await textOverflows(locator);
  assert.ok(found.length > 0, `${what}: nothing found`);
  const cut = found.flatMap((entry) => {
    const sides = cutSides(entry, ["top", "bottom", "left"]);
    if (entry.right > SLACK && !entry.ellipsis) sides.push(`right by ${entry.right} px without an ellipsis`);
    return sides.length ? [`"${entry.text}" cut at its ${sides.join(", ")}`] : [];
  });
  assert.deepEqual(cut, [], `${what}: text cut where a person loses letters or their marks`);
}

/**
 * How far each input's placeholder, in the placeholder's own font, runs past the room the input
 * gives its text (0 when it fits), with the placeholder as shown.
 * @param {Locator} locator inputs
 */
export function placeholderOverflows(locator) {
  return locator.evaluateAll(async (inputs) => {
    // Measured in the page's own font, once it has loaded.
    await document.fonts.ready;
    return inputs.map((input) => {
      const style = getComputedStyle(input, "::placeholder");
      const own = getComputedStyle(input);
      const raw = /** @type {HTMLInputElement} */ (input).placeholder;
      const shown = style.textTransform === "uppercase" ? raw.toUpperCase() : raw;
      const context = document.createElement("canvas").getContext("2d");
      if (!context) throw new Error("no canvas to measure text with");
      context.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      const spacing = parseFloat(style.letterSpacing) || 0;
      const width = context.measureText(shown).width + spacing * shown.length;
      const room = input.clientWidth - parseFloat(own.paddingLeft) - parseFloat(own.paddingRight);
      return { text: shown, over: Math.max(0, Math.round((width - room) * 10) / 10) };
    });
  });
}

/** Asserts that every input's placeholder fits its field whole. @param {Locator} locator @param {string} what */
export async function assertPlaceholderWhole(locator, what) {
  const found = await placeholderOverflows(locator);
  assert.ok(found.length > 0, `${what}: nothing found`);
  const cut = found.filter((entry) => entry.over > SLACK).map((entry) => `"${entry.text}" runs ${entry.over} px past its field`);
  assert.deepEqual(cut, [], `${what}: placeholders a person cannot read whole`);
}

/**
 * Asserts that what is drawn at the centre and the four corners (1 px in) of every element found is
 * that element or a part of it: nothing covers it.
 * @param {Locator} locator @param {string} what
 */
export async function assertUncovered(locator, what) {
  const covered = await locator.evaluateAll((elements) =>
    elements.flatMap((element) => {
      const box = element.getBoundingClientRect();
      const points = {
        centre: [box.left + box.width / 2, box.top + box.height / 2],
        "top left": [box.left + 1, box.top + 1],
        "top right": [box.right - 1, box.top + 1],
        "bottom left": [box.left + 1, box.bottom - 1],
        "bottom right": [box.right - 1, box.bottom - 1],
      };
      const name = (/** @type {Element} */ node) =>
        `<${node.tagName.toLowerCase()}${node.getAttribute("data-testid") ? ` ${node.getAttribute("data-testid")}` : ""}> "${(node.textContent ?? "").trim().slice(0, 40)}"`;
      return Object.entries(points).flatMap(([point, [x, y]]) => {
        const hit = document.elementFromPoint(x, y);
        if (hit && element.contains(hit)) return [];
        return [`${name(element)} at its ${point} shows ${hit ? name(hit) : "nothing (outside the window)"}`];
      });
    }),
  );
  assert.deepEqual(covered, [], `${what}: covered where a person looks at it`);
}

/** The drawn box of one element: its border box cut by every ancestor that clips it. @param {Locator} locator */
export function visibleBox(locator) {
  return locator.evaluate((element) => {
    const own = element.getBoundingClientRect();
    const box = { top: own.top, left: own.left, bottom: own.bottom, right: own.right };
    for (let parent = element.parentElement; parent; parent = parent.parentElement) {
      if (getComputedStyle(parent).overflow === "visible") continue;
      const clip = parent.getBoundingClientRect();
      Object.assign(box, {
        top: Math.max(box.top, clip.top),
        left: Math.max(box.left, clip.left),
        bottom: Math.min(box.bottom, clip.bottom),
        right: Math.min(box.right, clip.right),
      });
    }
    return box;
  });
}

/**
 * Asserts that the boxes of `inner` (each element found) lie inside the border box of `outer`.
 * @param {Locator} inner @param {Locator} outer @param {string} what
 */
export async function assertInside(inner, outer, what) {
  // Both read in one go: a list still settling moves the two between two reads.
  const outerElement = await outer.elementHandle();
  const { frame, boxes } = await inner
    .evaluateAll(
      (elements, around) => ({
        frame: /** @type {Element} */ (around).getBoundingClientRect().toJSON(),
        boxes: elements.map((element) => ({ testid: element.getAttribute("data-testid"), ...element.getBoundingClientRect().toJSON() })),
      }),
      outerElement,
    )
    .finally(() => outerElement.dispose());
  assert.ok(boxes.length > 0, `${what}: nothing found`);
  const out = boxes.flatMap((box) => {
    const sides = [
      ["top", frame.top - box.top],
      ["right", box.right - frame.right],
      ["bottom", box.bottom - frame.bottom],
      ["left", frame.left - box.left],
    ].filter(([, by]) => Number(by) > SLACK);
    return sides.length ? [`${box.testid ?? "part"} sticks out at its ${sides.map(([side, by]) => `${side} by ${Math.round(Number(by))} px`).join(", ")}`] : [];
  });
  assert.deepEqual(out, [], `${what}: parts drawn outside it`);
}

/**
 * Asserts that `a` is drawn over none of the elements `others` finds, each taken as far as it is
 * seen (cut by the boxes that clip it).
 * @param {Locator} a @param {Locator} others @param {string} what
 */
export async function assertApart(a, others, what) {
  const box = await visibleBox(a);
  const overlaps = [];
  for (const other of await others.all()) {
    const seen = await visibleBox(other);
    const width = Math.min(box.right, seen.right) - Math.max(box.left, seen.left);
    const height = Math.min(box.bottom, seen.bottom) - Math.max(box.top, seen.top);
    if (width > SLACK && height > SLACK) {
      const name = await other.evaluate(
        (element) =>
          `<${element.tagName.toLowerCase()} ${element.getAttribute("data-testid") ?? element.getAttribute("data-part") ?? ""}> "${(element.textContent ?? "").trim().slice(0, 40)}"`,
      );
      overlaps.push(`${name} shares ${Math.round(width)}x${Math.round(height)} px with it`);
    }
  }
  assert.deepEqual(overlaps, [], `${what}: drawn over one another`);
}

/** Asserts that the elements found stand equally tall, as buttons of one row do. @param {Locator} locator @param {string} what */
export async function assertEqualHeights(locator, what) {
  const heights = await locator.evaluateAll((elements) =>
    elements.map((element) => [(element.textContent ?? "").trim(), Math.round(element.getBoundingClientRect().height)]),
  );
  assert.ok(heights.length > 1, `${what}: fewer than two found`);
  const tallest = Math.max(...heights.map(([, height]) => Number(height)));
  assert.deepEqual(
    heights.filter(([, height]) => Number(height) !== tallest).map(([name, height]) => `"${name}" is ${height} px high, the others ${tallest} px`),
    [],
    `${what}: heights differ`,
  );
}

/**
 * How a grid lays out its material cards: the number of columns and rows they fill, and the cards
 * drawn narrower than `least` pixels, as "name: width".
 * @param {Locator} grid @param {number} least
 */
export function cardGridShape(grid, least) {
  return grid.getByTestId("material-card").evaluateAll((cards, narrowest) => {
    const boxes = cards.map((card) => ({ card, box: card.getBoundingClientRect() }));
    const distinct = (/** @type {number[]} */ values) => new Set(values.map(Math.round)).size;
    return {
      columns: distinct(boxes.map(({ box }) => box.left)),
      rows: distinct(boxes.map(({ box }) => box.top)),
      narrower: boxes
        .filter(({ box }) => box.width + 0.5 < narrowest)
        .map(({ card, box }) => `${card.querySelector('[data-testid="material-card-name"]')?.textContent ?? ""}: ${Math.round(box.width)}`),
    };
  }, least);
}
