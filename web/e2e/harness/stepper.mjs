// A person's steps through a wizard: its footer buttons and where it stands.
import { assertSettled, eventually } from "./expect.mjs";

/** @typedef {import("playwright-core").Page} Page */

export const stepper = {
  /** Presses the footer's next button once it can be pressed. @param {Page} page */
  async next(page) {
    const button = page.getByTestId("stepper-next");
    await eventually(async () => !(await button.isDisabled()), { message: "the next button" });
    await button.click();
  },
  /** The index of the step shown. @param {Page} page */
  async index(page) {
    return Number(await page.getByTestId("stepper").getAttribute("data-step"));
  },
  /** Waits until the wizard shows the step of this index. @param {Page} page @param {number} index */
  async waitForStep(page, index) {
    await eventually(async () => (await stepper.index(page)) === index && (await page.getByTestId("stepper-step").count()) > 0, {
      message: `step ${index} (at ${await stepper.index(page).catch(() => "?")})`,
    });
  },
  /**
   * Asserts the wizard's colour ("green", "red" or ""). A step sets it as it opens, a render after
   * the step is drawn, so the colour is read once it has landed. @param {Page} page @param {string} expected
   */
  async expectColor(page, expected) {
    await assertSettled(async () => (await page.getByTestId("stepper").getAttribute("data-stepper-color")) ?? "", expected, "the wizard's colour");
  },
  nextButton: (page) => page.getByTestId("stepper-next"),
  prevButton: (page) => page.getByTestId("stepper-prev"),
};

/**
 * The wizard footer's buttons that a person could not tap where they stand: outside the window,
 * or under something else at their centre. Empty when every one is in reach. @param {Page} page
 */
export function unreachableFooterButtons(page) {
  return page
    .getByTestId("stepper-footer")
    .locator("button")
    .evaluateAll((buttons) =>
      buttons.flatMap((button) => {
        const box = button.getBoundingClientRect();
        const inside = box.top >= 0 && box.left >= 0 && box.bottom <= window.innerHeight && box.right <= window.innerWidth;
        const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        if (inside && hit && button.contains(hit)) return [];
        const where = `${Math.round(box.top)}–${Math.round(box.bottom)} of ${window.innerHeight}`;
        return [`"${button.textContent?.trim()}" at y ${where}, ${hit ? `covered by <${hit.tagName.toLowerCase()}>` : "outside the window"}`];
      }),
    );
}

/** The footer's two captions and whether each is disabled, as a person reads them. @param {Page} page */
export async function footerButtons(page) {
  const read = async (button) => ({ caption: (await button.innerText()).trim(), disabled: await button.isDisabled() });
  return { prev: await read(page.getByTestId("stepper-prev")), next: await read(page.getByTestId("stepper-next")) };
}

/**
 * Asserts the footer's captions and states once the view's own settings have landed (they follow
 * its first paint by a render). @param {Page} page @param {Awaited<ReturnType<typeof footerButtons>>} expected @param {string} [view]
 */
export async function assertFooter(page, expected, view = "the view") {
  await assertSettled(() => footerButtons(page), expected, `the footer of ${view}`);
}
