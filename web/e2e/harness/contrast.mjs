// Text contrast on the screens the tests reach, by axe-core's `color-contrast` rule. Text whose
// contrast with what is behind it is below 1.5 cannot be read at all: it fails the test. Text below
// WCAG AA (4.5, or 3 for large text) is gathered for the run's closing list only.
// axe runs in an isolated world of the page (isolatedWorld.mjs), so a page with a faked clock cannot
// stop axe's own timers.
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { evaluateIn, isolatedWorld, readOpenPages } from "./isolatedWorld.mjs";

const AXE_SOURCE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
export const UNREADABLE_BELOW = 1.5;
const WORLD = "quorvel-contrast";

/** @typedef {{ text: string, foreground: string, background: string, ratio: number, expected: number, route: string }} LowContrast */

// Runs inside the isolated world once axe is there; answers every node below its expected ratio.
// axe files text in the very colour of its background (1:1) as "to review", taking it for text
// hidden on purpose; on these screens it is a button nobody can see, so it is taken too.
const RUN_CHECK = `(async () => {
  const result = await axe.run(document, { runOnly: { type: "rule", values: ["color-contrast"] }, resultTypes: ["violations", "incomplete"], elementRef: true });
  const invisible = (node) => node.any[0] && node.any[0].data && node.any[0].data.messageKey === "equalRatio";
  const found = [...result.violations.flatMap((rule) => rule.nodes), ...result.incomplete.flatMap((rule) => rule.nodes.filter(invisible))];
  return found.map((node) => {
    const data = (node.any[0] && node.any[0].data) || {};
    const text = ((node.element && (node.element.innerText || node.element.textContent)) || node.target.join(" ")).replace(/\\s+/g, " ").trim().slice(0, 80);
    return { text, foreground: data.fgColor, background: data.bgColor, ratio: data.contrastRatio, expected: data.expectedContrastRatio, route: location.pathname };
  });
})()`;

/**
 * The texts of the page's current screen below WCAG AA, as axe reads them.
 * @param {import("playwright-core").Page} page
 * @returns {Promise<LowContrast[]>}
 */
export async function lowContrastTexts(page) {
  return (await evaluateIn(await axeWorld(page), RUN_CHECK, "the contrast check")) ?? [];
}

/** The page's isolated world with axe-core in it. @param {import("playwright-core").Page} page */
export const axeWorld = (page) => isolatedWorld(page, { name: WORLD, source: AXE_SOURCE, probe: 'typeof axe === "object"' });

/** @param {LowContrast} entry */
const describe = ({ text, foreground, background, ratio, route }) => `"${text}" in ${foreground} on ${background} (contrast ${ratio}:1) on the screen ${route}`;

// Every text below WCAG AA that a test reached in this run, once per text, colours and screen.
/** @type {Map<string, LowContrast & { tests: Set<string> }>} */
const belowAa = new Map();

/**
 * Checks the screen each page shows: text that cannot be read at all is the answer (failure
 * texts), the rest below WCAG AA is kept for the closing list.
 * @param {import("playwright-core").Page[]} pages
 * @param {string} testName
 * @returns {Promise<string[]>}
 */
export async function contrastFailures(pages, testName) {
  const failures = [];
  for (const found of await readOpenPages(pages, lowContrastTexts)) {
    for (const entry of found) {
      if (Number(entry.ratio) < UNREADABLE_BELOW) failures.push(`text a person cannot see: ${describe(entry)}`);
      const key = describe(entry);
      const kept = belowAa.get(key) ?? { ...entry, tests: new Set() };
      kept.tests.add(testName);
      belowAa.set(key, kept);
    }
  }
  return failures;
}

/**
 * Writes the run's list of text below WCAG AA to `file` and answers how many entries it holds.
 * @param {string} file
 */
export function writeLowContrastList(file) {
  const entries = [...belowAa.values()].sort((a, b) => a.ratio - b.ratio);
  const lines = entries.map(
    (entry) => `${Number(entry.ratio).toFixed(2)}:1 (needs ${entry.expected}) ${describe(entry)}\n    reached by: ${[...entry.tests].sort().join("; ")}`,
  );
  writeFileSync(file, lines.length ? `${lines.join("\n")}\n` : "");
  return entries.length;
}

/**
 * For a screen a test passes through rather than ends on: fails at once when the page shows
 * text a person cannot see.
 * @param {import("playwright-core").Page} page @param {string} screen what the test calls the screen
 */
export async function expectTextReadable(page, screen) {
  const failures = await contrastFailures([page], screen);
  if (failures.length > 0) throw new Error(`${screen}: ${failures.join(" | ")}`);
}
