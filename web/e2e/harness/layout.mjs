// Where things are drawn: whether a person at the kiosk's screen sees an element whole, above the
// footer that stays over the page, and whether a press on it reaches it.

/** @typedef {import("playwright-core").Locator} Locator */
/** @typedef {import("playwright-core").Page} Page */

/** The footer bar of the open full-screen dialog. @param {Page} page */
export const dialogFooter = (page) => page.locator(".chakra-dialog__footer").last();

/** The top of an element in the window, in CSS pixels. @param {Locator} locator */
export async function topOf(locator) {
  const box = await locator.boundingBox();
  if (!box) throw new Error(`${locator} is not drawn`);
  return box.y;
}

/**
 * What keeps a person from seeing each matched element whole where it stands, one line per element;
 * empty when every one shows whole. An element shows whole when its box lies inside the window
 * and, with `above`, ends above that element's top (a footer over the page, or what follows), and when the points at the middle of its top
 * edge, its centre and its bottom edge hit the element itself (nothing drawn over it there).
 * @param {Locator} locator @param {{ above?: Locator }} [options]
 */
export async function hiddenParts(locator, { above } = {}) {
  const limit = above ? await topOf(above) : null;
  return locator.evaluateAll((elements, footerTop) => {
    const describe = (/** @type {Element | null} */ element) => {
      if (!element) return "nothing";
      const id = element.getAttribute("data-testid");
      const text = element.textContent?.trim().slice(0, 30);
      return `<${element.tagName.toLowerCase()}${id ? ` ${id}` : ""}>${text ? ` "${text}"` : ""}`;
    };
    return elements.flatMap((element) => {
      const box = element.getBoundingClientRect();
      const where = `y ${Math.round(box.top)}–${Math.round(box.bottom)}`;
      const problems = [];
      if (box.width === 0 || box.height === 0) problems.push("not drawn");
      else if (box.top < 0 || box.left < 0 || box.bottom > window.innerHeight + 0.5 || box.right > window.innerWidth + 0.5)
        problems.push(`outside the ${window.innerWidth}x${window.innerHeight} window`);
      else if (footerTop !== null && box.bottom > footerTop + 0.5) problems.push(`below the top of what stands beneath, at y ${Math.round(footerTop)}`);
      if (problems.length === 0) {
        const x = box.left + box.width / 2;
        const inset = Math.min(3, box.height / 4);
        for (const [edge, y] of /** @type {const} */ ([
          ["top", box.top + inset],
          ["centre", box.top + box.height / 2],
          ["bottom", box.bottom - inset],
        ])) {
          const hit = document.elementFromPoint(x, y);
          if (!hit || !(hit === element || element.contains(hit))) problems.push(`its ${edge} covered by ${describe(hit)}`);
        }
      }
      return problems.length > 0 ? [`${describe(element)} at ${where}: ${problems.join(", ")}`] : [];
    });
  }, limit);
}

/**
 * How many horizontal rules are drawn across the width of a footer: the top borders of the
 * footer and of everything in it that spans most of its width. A single bar draws one.
 * @param {Locator} footer
 */
export function footerRules(footer) {
  return footer.evaluate((bar) => {
    const width = bar.getBoundingClientRect().width;
    return [bar, ...bar.querySelectorAll("*")].filter((element) => {
      const style = getComputedStyle(element);
      return parseFloat(style.borderTopWidth) > 0 && style.borderTopStyle !== "none" && element.getBoundingClientRect().width >= width * 0.9;
    }).length;
  });
}

/** Whether the boxes of two elements overlap. @param {Locator} first @param {Locator} second */
export async function overlap(first, second) {
  const [a, b] = [await first.boundingBox(), await second.boundingBox()];
  if (!a || !b) throw new Error("an element is not drawn");
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/**
 * How an image draws its picture in its box: "whole" when all of the picture shows at its own
 * proportions (a box of the picture's shape, or a contained fit), else what is wrong.
 * @param {Locator} image
 */
export function pictureDrawing(image) {
  return image.evaluate((/** @type {HTMLImageElement} */ img) => {
    if (!img.complete || img.naturalWidth === 0) return "not loaded";
    const box = img.getBoundingClientRect();
    const fit = getComputedStyle(img).objectFit;
    const picture = img.naturalWidth / img.naturalHeight;
    const sameShape = Math.abs(box.width / box.height - picture) / picture < 0.02;
    if (fit === "contain" || (sameShape && (fit === "fill" || fit === "cover"))) return "whole";
    return `drawn "${fit}" in a ${Math.round(box.width)}x${Math.round(box.height)} box for a picture of ${img.naturalWidth}x${img.naturalHeight}`;
  });
}

/** What a person taps or types into in a form: fields, buttons, pickers. */
export const FORM_CONTROLS = 'input:not([type="hidden"]), textarea, button, [role="combobox"]';

/**
 * The elements found drawn closer than `margin` px to the window's left or right edge, one line
 * each; empty when every one keeps its side margin.
 * @param {Locator} locator @param {number} [margin]
 */
export function atSideEdges(locator, margin = 16) {
  return locator.evaluateAll(
    (elements, least) =>
      elements.flatMap((element) => {
        const box = element.getBoundingClientRect();
        // Visually hidden inputs (a switch's own) are not what a person sees.
        if (box.width < 4 || box.height < 4) return [];
        const left = Math.round(box.left);
        const right = Math.round(window.innerWidth - box.right);
        if (left >= least && right >= least) return [];
        const name =
          element.getAttribute("name") || element.getAttribute("aria-label") || element.textContent?.trim().slice(0, 30) || element.tagName.toLowerCase();
        return [`${name}: ${left} px from the left edge, ${right} px from the right`];
      }),
    margin,
  );
}
