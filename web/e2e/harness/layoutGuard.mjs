// Where things are drawn on the screens the tests reach: a control or a text out of reach, covered,
// cut, or an on-screen keyboard under something else fails the test. The check itself is
// layoutFindings.js, one pass inside the page, in an isolated world so that page scripts cannot
// change what it reads.
import { readFileSync, writeFileSync } from "node:fs";
import { evaluateIn, isolatedWorld, readOpenPages } from "./isolatedWorld.mjs";
import { layoutOptions } from "./layoutAllowed.mjs";

/** @typedef {{ kind: string, element: string, box: { x: number, y: number, width: number, height: number }, by: string, screen: string }} LayoutFinding */

export const LAYOUT_FINDINGS_SOURCE = readFileSync(new URL("./layoutFindings.js", import.meta.url), "utf8");
const WORLD = { name: "quorvel-layout", source: `globalThis.layoutFindings = (${LAYOUT_FINDINGS_SOURCE});`, probe: 'typeof layoutFindings === "function"' };
/** @param {object} [extra] options beyond the allowed list */
const check = (extra = {}) => `layoutFindings(${JSON.stringify({ ...layoutOptions(), ...extra })})`;
// One failure line lists this many findings at most; the rest are counted.
const SHOWN = 12;

/**
 * What the guard finds on the page's screen as drawn now.
 * @param {import("playwright-core").Page} page @param {{ inView?: boolean, touch?: boolean }} [extra]
 * @returns {Promise<LayoutFinding[]>}
 */
export async function layoutFindings(page, extra) {
  const started = performance.now();
  try {
    return (await evaluateIn(await isolatedWorld(page, WORLD), check(extra), "the layout check")) ?? [];
  } finally {
    spent.checks += 1;
    spent.ms += performance.now() - started;
  }
}

// What the checks of this run cost, for the run's closing lines.
const spent = { checks: 0, ms: 0 };
/** How many layout checks this run made and the milliseconds they took. */
export const layoutCheckCost = () => ({ ...spent });

/** @param {LayoutFinding} f */
export const describeFinding = ({ kind, element, box, by, screen }) =>
  `${kind}: ${element} at ${box.x},${box.y} ${box.width}x${box.height} by ${by} on the screen ${screen}`;

/** @param {LayoutFinding[]} found */
function summary(found) {
  const lines = found.slice(0, SHOWN).map(describeFinding);
  if (found.length > SHOWN) lines.push(`and ${found.length - SHOWN} more`);
  return lines;
}

/**
 * The layout failures of each open page's screen, for the harness's guards.
 * @param {import("playwright-core").Page[]} pages @param {string} [testName] the test that reached the screen, for the run's closing list
 * @param {{ inView?: boolean, touch?: boolean }} [extra]
 * @returns {Promise<string[]>}
 */
export async function layoutFailures(pages, testName, extra) {
  const found = (await readOpenPages(pages, (page) => layoutFindings(page, extra))).flat();
  for (const finding of found) {
    const line = describeFinding(finding);
    if (!reached.has(line)) reached.set(line, new Set());
    reached.get(line).add(testName ?? "a mid-test check");
  }
  return summary(found).map((line) => `layout ${line}`);
}

// Every finding of this run with the tests that reached it, for the run's closing list.
/** @type {Map<string, Set<string>>} */
const reached = new Map();

/**
 * Writes the run's layout findings to `file` and answers how many there were.
 * @param {string} file
 */
export function writeLayoutFindingsList(file) {
  const lines = [...reached].sort(([a], [b]) => a.localeCompare(b)).map(([line, tests]) => `${line}\n    reached by: ${[...tests].sort().join("; ")}`);
  writeFileSync(file, lines.length ? `${lines.join("\n")}\n` : "");
  return lines.length;
}

/**
 * For a screen a test passes through rather than ends on: fails at once when something on it is
 * out of reach, covered or cut. `inView`: the screen must show every control as it stands (a
 * step whose one action a person must see), not only once scrolled to.
 * @param {import("playwright-core").Page} page @param {string} screen what the test calls the screen
 * @param {{ inView?: boolean, touch?: boolean }} [extra]
 */
export async function expectLayoutSound(page, screen, extra) {
  const failures = await layoutFailures([page], screen, extra);
  if (failures.length > 0) throw new Error(`${screen}: ${failures.join(" | ")}`);
}
