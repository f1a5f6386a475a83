// Where the kiosk's engine draws the page wrong: the layout guard of the browser tests, run once per
// check in the real window, and its findings as lines a failing road lists.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const GUARD = path.join(here, "../../web/e2e/harness/layoutFindings.js");

// Until the browser tests' guard is in place: controls cut by their own box, boxes that stick out
// of the box that clips them, and controls whose centre shows something else.
const STAND_IN = `(options) => {
  const findings = [];
  const name = (e) => e.closest("[data-testid]")?.getAttribute("data-testid") ?? e.tagName.toLowerCase();
  const boxOf = (r) => ({ x: Math.round(r.x), y: Math.round(r.y), width: Math.round(r.width), height: Math.round(r.height) });
  const shown = (e) => { const r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== "hidden"; };
  for (const e of document.body.querySelectorAll("*")) {
    if (!shown(e)) continue;
    const style = getComputedStyle(e);
    const r = e.getBoundingClientRect();
    if (e.childElementCount === 0 && e.textContent.trim() && style.overflow !== "visible" && (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)) {
      findings.push({ kind: "text-cut", element: name(e) + " \\"" + e.textContent.trim().slice(0, 30) + "\\"", box: boxOf(r), by: "its own box", screen: options.screen });
    }
    for (let clip = e.parentElement; clip && clip !== document.body; clip = clip.parentElement) {
      const o = getComputedStyle(clip);
      if (o.overflow === "visible" || o.overflowY === "auto" || o.overflowY === "scroll" || o.overflowX === "auto" || o.overflowX === "scroll") continue;
      const c = clip.getBoundingClientRect();
      if (r.left < c.left - 1 || r.top < c.top - 1 || r.right > c.right + 1 || r.bottom > c.bottom + 1) {
        findings.push({ kind: "clipped", element: name(e) + " " + e.tagName.toLowerCase(), box: boxOf(r), by: name(clip), screen: options.screen });
      }
      break;
    }
    if (e.matches("button, input, select, textarea, a[href], [role=button]") && r.top >= 0 && r.bottom <= innerHeight) {
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      if (hit && hit !== e && !e.contains(hit) && !hit.contains(e)) findings.push({ kind: "covered", element: name(e), box: boxOf(r), by: name(hit), screen: options.screen });
    }
  }
  return findings;
}`;

/** The guard's source: the browser tests' one when it is there, else the stand-in. */
const guardSource = () => (existsSync(GUARD) ? readFileSync(GUARD, "utf8").trim().replace(/;$/, "") : STAND_IN);

/**
 * What the guard finds on the screen now, in one script run.
 * @param {{ execute: (script: string, args?: unknown[]) => Promise<any> }} session @param {string} screen
 * @returns {Promise<{ kind: string, element: string, box: { x: number, y: number, width: number, height: number }, by: string, screen: string }[]>}
 */
export async function layoutFindingsIn(session, screen) {
  return session.execute(`return (${guardSource()})(arguments[0])`, [{ screen }]);
}

/** One line per finding: where, what, its box, and what covers or cuts it. */
export const findingLines = (findings) =>
  findings.map(({ screen, kind, element, box, by }) => `${screen}: ${kind} ${element} at ${box.x},${box.y} ${box.width}x${box.height} by ${by}`);

/** A screen's name as a file name: runs of anything but letters and digits as one underscore. */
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
