// The kiosk driven end to end: every road from a cold start of the automation build under
// WebKitWebDriver, among the stack of stack.mjs. Prints one line per road, the figures, and
// "N passed, N failed"; exits 1 when a road failed.
// Usage: node run.mjs --kiosk AUTOMATION_BUILD --shipped KIOSK --bare BARE_ECHO --scale FAKE_SCALE
//        --artifacts DIR [FILTER]
import assert from "node:assert/strict";
import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";
import { layoutChecks } from "./layout.mjs";
import { startStack } from "./stack.mjs";
import { budgetReading, scaled, startTimeBudget, stopTimeBudget } from "../../web/e2e/harness/timeBudget.mjs";
import shippedRefuses from "./roads/shipped_refuses.mjs";
import bridgeRoundTrip from "./roads/bridge_roundtrip.mjs";
import manualLabel from "./roads/manual_label.mjs";
import kitInspection from "./roads/kit_inspection.mjs";
import patientRegistration from "./roads/patient_registration.mjs";
import externalMaterial from "./roads/external_material.mjs";
import routeTour from "./roads/route_tour.mjs";
import dialogsWithKeyboard from "./roads/dialogs_with_keyboard.mjs";
import swipedBoxes from "./roads/swiped_boxes.mjs";

const ROADS = [shippedRefuses, bridgeRoundTrip, manualLabel, kitInspection, patientRegistration, externalMaterial, dialogsWithKeyboard, swipedBoxes, routeTour];
const ROAD_TIMEOUT_MS = 150_000;

const { values: options, positionals } = parseArgs({
  options: {
    kiosk: { type: "string" },
    shipped: { type: "string" },
    bare: { type: "string" },
    scale: { type: "string" },
    artifacts: { type: "string" },
    verbose: { type: "boolean", default: false },
  },
  allowPositionals: true,
});
for (const name of ["kiosk", "shipped", "bare", "scale", "artifacts"]) {
  if (!options[name]) throw new Error(`--${name} is required`);
}
const filter = positionals[0] ?? "";
mkdirSync(options.artifacts, { recursive: true });

/** The kiosk's own process: the driver's child. */
function childOf(pid) {
  try {
    return Number(readFileSync(`/proc/${pid}/task/${pid}/children`, "utf8").trim().split(/\s+/)[0]) || null;
  } catch {
    return null;
  }
}

/** Keeps a file of the run (a printed label, …) under the artifacts folder. */
const keep = (name, bytes) => writeFileSync(path.join(options.artifacts, name), bytes);

// Every wait of the roads is given for an unloaded machine and stretched by the budget.
startTimeBudget();
console.log(`time budget: ${budgetReading()}`);
const started = Date.now();
const logLines = [];
// The kiosk's own record of a web process that ended under the page.
const WEB_PROCESS_CRASHED = "the page's web process crashed";
let webProcessCrashed = false;
const log = (line) => {
  if (line.includes(WEB_PROCESS_CRASHED)) webProcessCrashed = true;
  return options.verbose ? console.log(line) : logLines.push(line);
};
const stack = await startStack({ kiosk: options.kiosk, scaleBinary: options.scale, log });
const figures = {};
let passed = 0;
let failed = 0;
let secondRuns = 0;

/** One run of a road from a cold start of the kiosk; prints its line and says whether it passed. */
async function attempt(road) {
  const begun = Date.now();
  webProcessCrashed = false;
  stack.backend.reset();
  stack.clearJobs();
  await stack.scale.set("S 0000.000 kg");
  logLines.length = 0;
  const opened = [];
  // Seconds into the road at which it reached each of its marks, printed with its line.
  const marks = [];
  const mark = (label) => marks.push(`${label} ${((Date.now() - begun) / 1000).toFixed(1)}`);
  /** A cold start of a kiosk binary; with `session` (default) a WebDriver session on its window. */
  async function kiosk({ binary = options.kiosk, config = {}, camera = false, session = true } = {}) {
    const { driver } = await stack.startKiosk({ binary, config, camera });
    const entry = { driver, session: null, kioskPid: () => childOf(driver.pid) };
    opened.push(entry);
    if (session) {
      entry.session = await driver.newSession(binary);
      mark("session");
    }
    return entry;
  }
  let outcome = "ok";
  const layout = layoutChecks(options.artifacts);
  const timeoutMs = scaled(road.timeoutMs ?? ROAD_TIMEOUT_MS);
  try {
    await Promise.race([
      road.run({ kiosk, stack, assert, figures, keep, mark, layout, shipped: options.shipped, bare: options.bare }),
      new Promise((_, reject) => setTimeout(() => reject(new Error(`road took over ${timeoutMs} ms`)), timeoutMs).unref()),
    ]);
    layout.assertNone();
  } catch (error) {
    outcome = `FAIL: ${error.layoutFindings ? error.message : (error.stack ?? error)}`;
    // A road that broke off still lists what its layout checks found up to then.
    if (!error.layoutFindings && layout.found().length > 0) outcome += `\n  ${layout.report()}`;
  }
  // The last screen of the road, whether it passed or not.
  const last = opened.at(-1)?.session;
  if (outcome !== "ok" && last) {
    const shown = await last
      .execute("return location.pathname + ': ' + [...document.querySelectorAll('[data-testid]')].map((e) => e.dataset.testid).join(' ')")
      .catch((error) => error.message);
    outcome += `\n  the page's test ids at ${shown}`;
    // Photos and label images would bury the report: long texts are cut.
    const cut = (_, value) => (typeof value === "string" && value.length > 120 ? `${value.slice(0, 60)}…(${value.length} characters)` : value);
    const sent = stack.backend
      .requests()
      .slice(-6)
      .map((r) => `${r.operationName} ${JSON.stringify(r.variables, cut)}`);
    outcome += `\n  the back-end's last requests:\n    ${sent.join("\n    ")}`;
  }
  if (road.screenshot && last) {
    const file = path.join(options.artifacts, road.screenshot);
    await last
      .screenshot()
      .then((png) => writeFileSync(file, png))
      .catch((error) => console.log(`  no screenshot: ${error.message}`));
  }
  for (const entry of opened) {
    const pid = entry.kioskPid();
    await entry.session?.close();
    await entry.driver.stop();
    if (pid) {
      try {
        process.kill(pid, "SIGTERM");
      } catch {
        // already ended with its window
      }
    }
  }
  console.log(`${outcome === "ok" ? "ok" : "FAIL"} ${road.name} (${((Date.now() - begun) / 1000).toFixed(1)} s: ${marks.join(", ")})`);
  if (outcome !== "ok") {
    console.log(outcome);
    console.log(logLines.slice(-40).join("\n"));
  }
  return outcome === "ok";
}

for (const road of ROADS.filter((r) => r.name.includes(filter))) {
  let ok = await attempt(road);
  // The virtual display's software rasterizer (Mesa's swrast, in WebKit's compositor thread) now and
  // then crashes the web process: the kiosk loads its page again, but the WebDriver session is gone
  // with the old one. Such a road runs once more from a cold start, and says so.
  if (!ok && webProcessCrashed) {
    console.log("  the web process crashed under the road: it runs once more");
    ok = await attempt(road);
    if (ok) secondRuns += 1;
  }
  if (ok) passed += 1;
  else failed += 1;
}
await stack.stop();
stopTimeBudget();
console.log(`time budget at the end: ${budgetReading()}`);

if (figures.bridge) {
  const { kiosk: k, bare: b } = figures.bridge;
  const ms = (v) => v.toFixed(4);
  const line = (f) => `median ${ms(f.median)} (batch means ${ms(f.fastest)} to ${ms(f.slowest)})`;
  console.log(`bridge round trip, ms per call (${k.count} calls in batches of ${k.batch}, page clock step ${ms(k.clockStep)} ms):`);
  console.log(`  kiosk greet ${line(k)}; bare handler ${line(b)}`);
  writeFileSync(path.join(options.artifacts, "bridge-roundtrip.json"), JSON.stringify(figures.bridge, null, 2));
}
console.log(`${secondRuns} passed only on a second run, after a crash of the web process`);
console.log(`${passed} passed, ${failed} failed in ${((Date.now() - started) / 1000).toFixed(1)} s`);
process.exit(failed ? 1 : 0);
