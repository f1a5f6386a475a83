// Buttons without an accessible name on the screen as drawn now, by axe-core's `button-name` rule:
// assistive technology reads such a button as "button" alone.
import { axeWorld } from "./contrast.mjs";
import { evaluateIn, readOpenPages } from "./isolatedWorld.mjs";

const RUN_CHECK = `(async () => {
  const result = await axe.run(document, { runOnly: { type: "rule", values: ["button-name"] }, resultTypes: ["violations"], elementRef: true });
  return result.violations.flatMap((rule) => rule.nodes).map((node) => {
    const el = node.element;
    const named = el && el.parentElement && el.parentElement.closest("[data-testid]");
    return node.target.join(" ") + (named ? " in " + named.getAttribute("data-testid") : "") + " on the screen " + location.pathname;
  });
})()`;

/**
 * A failure line for each button without an accessible name on each open page's screen.
 * @param {import("playwright-core").Page[]} pages
 * @returns {Promise<string[]>}
 */
export async function unnamedButtonFailures(pages) {
  const found = await readOpenPages(pages, async (page) => (await evaluateIn(await axeWorld(page), RUN_CHECK, "the button-name check")) ?? []);
  return found.flat().map((button) => `a button without a name: ${button}`);
}
