// Where the kiosk's engine draws the page wrong: the layout guard of the browser tests, with the same
// allowed overlaps, run once per check in the real window, and its findings as lines a failing road
// lists.
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { layoutOptions } from "../../web/e2e/harness/layoutAllowed.mjs";
import { LAYOUT_FINDINGS_SOURCE, describeFinding } from "../../web/e2e/harness/layoutGuard.mjs";
import { until } from "./webdriver.mjs";

/** @typedef {import("../../web/e2e/harness/layoutGuard.mjs").LayoutFinding} LayoutFinding */

const CHECK = `return (${LAYOUT_FINDINGS_SOURCE})(arguments[0])`;

/**
 * What the guard finds on the screen now, in one script run, each finding named by `screen` (and the
 * path shown, when that is not the screen's name).
 * @param {{ execute: (script: string, args?: unknown[]) => Promise<any> }} session @param {string} screen
 * @returns {Promise<LayoutFinding[]>}
 */
export async function layoutFindingsIn(session, screen) {
  const findings = await session.execute(CHECK, [layoutOptions()]);
  return findings.map((finding) => ({ ...finding, screen: finding.screen === screen ? screen : `${screen} (at ${finding.screen})` }));
}

/** One line per finding: what, its box, what covers or cuts it, and where. @param {LayoutFinding[]} findings */
export const findingLines = (findings) => findings.map(describeFinding);

/** A screen's name as a file name: runs of anything but letters, digits and hyphens as one underscore. */
export const fileNameOf = (screen) => `${screen.replace(/[^A-Za-z0-9-]+/g, "_").replace(/^_|_$/g, "")}.png`;

/**
 * A road's layout checks: each one reads the screen once and photographs it to `folder` under the
 * artifacts; the road fails at its end with every finding listed, so that its own steps still run
 * past a broken screen.
 * @param {string} artifacts
 */
export function layoutChecks(artifacts) {
  const found = [];
  return {
    /**
     * @param {Parameters<typeof layoutFindingsIn>[0] & { screenshot: () => Promise<Buffer> }} session
     * @param {string} screen @param {{ folder?: string, file?: string }} [where] the picture's place
     */
    async check(session, screen, { folder = "steps", file = fileNameOf(screen) } = {}) {
      // The side menu still sliding out after a choice is read once it has come to rest (3 s at most, stretched by the budget).
      await until(
        async () =>
          !(await session.execute(
            "const m = document.querySelector('[data-testid=\"side-menu\"]'); const r = m && m.getBoundingClientRect(); return !!r && r.left < 0 && r.right > 0;",
          )),
        { timeoutMs: 3000, intervalMs: 100, message: "the side menu at rest" },
      ).catch(() => {});
      const findings = await layoutFindingsIn(session, screen);
      found.push(...findings);
      mkdirSync(path.join(artifacts, folder), { recursive: true });
      writeFileSync(path.join(artifacts, folder, file), await session.screenshot());
      return findings;
    },
    found: () => found,
    report: () => `${found.length} layout finding(s):\n  ${findingLines(found).join("\n  ")}`,
    /** Throws when any check found something. */
    assertNone() {
      if (found.length > 0) throw Object.assign(new Error(this.report()), { layoutFindings: true });
    },
  };
}
