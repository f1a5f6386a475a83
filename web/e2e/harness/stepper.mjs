// A person's steps through a wizard: its footer buttons and where it stands.
import { eventually } from "./expect.mjs";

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
  /** The wizard's colour ("green", "red" or ""). @param {Page} page */
  async color(page) {
    return (await page.getByTestId("stepper").getAttribute("data-stepper-color")) ?? "";
  },
  nextButton: (page) => page.getByTestId("stepper-next"),
  prevButton: (page) => page.getByTestId("stepper-prev"),
};
