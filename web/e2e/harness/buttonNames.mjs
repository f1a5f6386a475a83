// Controls without an accessible name on the screen as drawn now, by axe-core's naming rules
// (`button-name`, `select-name`, `aria-input-field-name`, …): assistive technology reads such a
// control by its role alone ("button", "list box").
import { axeWorld } from "./contrast.mjs";
import { evaluateIn, readOpenPages } from "./isolatedWorld.mjs";

/** @param {string[]} rules */
const runCheck = (rules) => `(async () => {
  const result = await axe.run(document, { runOnly: { type: "rule", values: ${JSON.stringify(rules)} }, resultTypes: ["violations"], elementRef: true });
  return result.violations.flatMap((rule) => rule.nodes.map((node) => {
    const el = node.element;
    const named = el && el.parentElement && el.parentElement.closest("[data-testid]");
    return { rule: rule.id, where: node.target.join(" ") + (named ? " in " + named.getAttribute("data-testid") : "") + " on the screen " + location.pathname };
  }));
})()`;

/**
 * The controls of the page's screen that break one of axe's naming `rules`, each with the rule.
 * @param {import("playwright-core").Page} page @param {string[]} rules
 * @returns {Promise<{ rule: string, where: string }[]>}
 */
export async function namelessControls(page, rules) {
  return (await evaluateIn(await axeWorld(page), runCheck(rules), `the ${rules.join(", ")} check`)) ?? [];
}

/**
 * A failure line for each button without an accessible name on each open page's screen.
 * @param {import("playwright-core").Page[]} pages
 * @returns {Promise<string[]>}
 */
export async function unnamedButtonFailures(pages) {
  const found = await readOpenPages(pages, (page) => namelessControls(page, ["button-name"]));
  return found.flat().map(({ where }) => `a button without a name: ${where}`);
}
