// Browser tests: playwright-core drives Debian's chromium against the built page.
// Usage: node e2e/run.mjs [filter]   (needs `npm run build` first)
import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { availableParallelism } from "node:os";
import { fileURLToPath, pathToFileURL } from "node:url";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { startStaticServer } from "./static-server.mjs";
import { contextOptions, createFixture } from "./harness/fixture.mjs";
import { testPageSitesAsked, testPagesBuilt } from "./harness/testPages.mjs";
import { warmContexts } from "./harness/warmContext.mjs";
import { writeLowContrastList } from "./harness/contrast.mjs";
import { budgetReading, startTimeBudget, stopTimeBudget, timeFactor } from "./harness/timeBudget.mjs";
import { layoutCheckCost, writeLayoutFindingsList } from "./harness/layoutGuard.mjs";

const HERE = fileURLToPath(new URL(".", import.meta.url));
const TEST_DIR = join(HERE, "tests");
const TEST_TIMEOUT_MS = 60_000;
const GUARD_TIMEOUT_MS = 20_000;
const LOW_CONTRAST_FILE = join(HERE, "../node_modules/.cache/e2e-low-contrast.txt");
const LAYOUT_FILE = join(HERE, "../node_modules/.cache/e2e-layout-findings.txt");
const filter = process.argv[2];

if (!existsSync(join(HERE, "../dist/index.html"))) {
  console.error("web/dist is missing: run `npm run build` first");
  process.exit(2);
}

const tests = [];
for (const file of readdirSync(TEST_DIR)
  .filter((f) => f.endsWith(".test.mjs"))
  .sort()) {
  const sitesBefore = testPageSitesAsked();
  const module = await import(pathToFileURL(join(TEST_DIR, file)).href);
  const needsTestPages = testPageSitesAsked() > sitesBefore;
  for (const entry of module.default) tests.push({ ...entry, file, needsTestPages });
}
const selected = filter ? tests.filter((t) => `${t.file} ${t.name}`.includes(filter)) : tests;

// Longest first, so the slowest tests (the face models on the CPU) overlap the many short ones
// instead of running on alone at the end: by the times of the last run on this machine, else by
// each test's own time limit.
const TIMES_FILE = join(HERE, "../node_modules/.cache/e2e-times.json");
const label = (test) => `${test.file} › ${test.name}`;
/** @type {Record<string, number>} */
let lastTimes = {};
try {
  lastTimes = JSON.parse(readFileSync(TIMES_FILE, "utf8"));
} catch {
  // No earlier run here: the time limits order the tests.
}
const expectedMs = (test) => lastTimes[label(test)] ?? test.timeoutMs ?? TEST_TIMEOUT_MS / 10;
selected.sort((a, b) => expectedMs(b) - expectedMs(a));

// Requests off loopback go to a proxy that is not there, so they fail inside the browser
// without a round trip through this process per request (Chromium never proxies loopback).
const BROWSER_ARGS = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
  "--proxy-server=http://127.0.0.1:9",
  // A browser context of a test run keeps no compiled-code cache, yet each page load spent most
  // of a second producing one for the built page's modules.
  "--v8-cache-options=none",
];
const launchChromium = (args = []) => chromium.launch({ executablePath: "/usr/bin/chromium", headless: true, args: [...BROWSER_ARGS, ...args] });
// A test's page lives for seconds: V8's optimising compilers spent a fifth of the renderers' time
// on code that was thrown away with the page. The camera browsers keep them for the face models.
const browser = await launchChromium(["--js-flags=--max-opt=1"]);

// Tests that need a camera get a browser of their own whose fake camera plays the given
// video file (.y4m or .mjpeg); one browser per file, shared by the tests that use it.
const cameraBrowsers = new Map();
function cameraBrowser(videoFile) {
  if (!cameraBrowsers.has(videoFile)) {
    cameraBrowsers.set(
      videoFile,
      launchChromium(["--use-fake-device-for-media-stream", "--use-fake-ui-for-media-stream", `--use-file-for-fake-video-capture=${videoFile}`]),
    );
  }
  return cameraBrowsers.get(videoFile);
}
const site = await startStaticServer();
// Every limit below is given for an unloaded machine and stretched by the budget at each test's start.
startTimeBudget();
console.log(`time budget: ${budgetReading()}`);

class TestTimeout extends Error {}

function withTimeout(promise, ms, name) {
  let timer;
  return Promise.race([
    promise,
    new Promise((_, reject) => {
      timer = setTimeout(() => reject(new TestTimeout(`timed out after ${ms} ms: ${name}`)), ms);
    }),
  ]).finally(() => clearTimeout(timer));
}

/** @param {number[]} values */
function medianMs(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const results = [];
/** The budget each test started with. @type {number[]} */
const factors = [];
/** Tests that ran out of time, with what their first run printed. */
const toRetry = [];
// Only a test that ran out of the runner's time limit among parallel workers runs once more, on
// its own: a busy machine can make a sound test slow, but a wrong answer, a wait of the test that
// ran out or one of the driver's is a failure the first time.
// A second run starts from a context of its own, away from what earlier tests left behind.
async function runOne(test, lastTry, warm = undefined, firstFailure = undefined) {
  // A test page answers once the pages are built: the build is no part of the test's time.
  if (test.needsTestPages) await testPagesBuilt();
  const factor = timeFactor();
  factors.push(factor);
  const fixture = await createFixture(browser, site.url, { cameraBrowser, warm });
  const started = Date.now();
  try {
    const limitMs = Math.round((test.timeoutMs ?? TEST_TIMEOUT_MS) * factor);
    await withTimeout(test.run(fixture), limitMs, `${test.name} (time budget ×${factor.toFixed(1)})`);
    // The harness's guards: keys no catalogue holds, and text nobody can see, on what the test reached.
    const guarded = await withTimeout(fixture.guardFailures(label(test)), Math.round(GUARD_TIMEOUT_MS * factor), `guards of ${test.name}`);
    // On one line, so that the run's report, which keeps the first lines of a failure, shows them all.
    if (guarded.length > 0) throw new Error(`${guarded.length} guard failure(s): ${guarded.join(" | ")}`);
    const ms = Date.now() - started;
    results.push({ test, ok: true, ms, factor, firstFailure });
    console.log(`ok   ${label(test)} (${ms} ms)${lastTry ? " (second run)" : ""}`);
  } catch (error) {
    const retry = !lastTry && error instanceof TestTimeout;
    const lines = String(error?.stack ?? error).split("\n");
    // A driver's call log ends in what it was still waiting for: keep its last lines too.
    const log = lines.findIndex((line) => line.includes("Call log:"));
    const logEnd = log < 0 ? -1 : lines.findIndex((line, at) => at > log && /^\s+at /.test(line));
    const logLines = log < 0 ? [] : lines.slice(log + 1, logEnd < 0 ? undefined : logEnd);
    const shown = logLines.length > 4 ? [...lines.slice(0, Math.min(6, log + 3)), "…", ...logLines.slice(-4)] : lines.slice(0, 6);
    const failure = shown.join("\n     ");
    console.log(`${retry ? "FAIL (time-out; runs once more on its own)" : "FAIL"} ${label(test)}\n     ${failure}`);
    if (retry) toRetry.push({ test, failure });
    else results.push({ test, ok: false, ms: Date.now() - started, firstFailure });
  } finally {
    await fixture.close();
  }
}

const runStarted = Date.now();
// A test keeps about two cores busy (its browser's renderer and compositor, the harness and the
// fake back-end), so one worker per two cores: more only makes every test wait for a core, and
// the run takes no less time. E2E_WORKERS lets a developer sharing the machine choose.
const workers = Number(process.env.E2E_WORKERS) || Math.max(2, Math.min(6, Math.floor(availableParallelism() / 2)));
// A heavy test (the face models, a long road) keeps several cores busy for most of a minute: only
// a few run at once, so the other workers keep the many short tests moving. Known by its last
// time here, else by a time limit that long.
const HEAVY_MS = 30_000;
const heavy = (test) => (label(test) in lastTimes ? lastTimes[label(test)] >= HEAVY_MS : (test.timeoutMs ?? TEST_TIMEOUT_MS) >= 6 * HEAVY_MS);
const heavyAtOnce = Math.max(1, Math.floor(workers / 3));
let heavyRunning = 0;
const queue = [...selected];
/** The longest test that fits beside the heavy ones running; once only heavy ones are left, the next. */
function nextTest() {
  const fits = queue.findIndex((test) => heavyRunning < heavyAtOnce || !heavy(test));
  return queue.splice(Math.max(0, fits), 1)[0];
}
await Promise.all(
  Array.from({ length: workers }, async () => {
    const warm = warmContexts(browser, site.url, contextOptions(site.url));
    while (queue.length > 0) {
      const test = nextTest();
      const weight = heavy(test) ? 1 : 0;
      heavyRunning += weight;
      await runOne(test, false, warm).finally(() => (heavyRunning -= weight));
    }
    await warm.close();
  }),
);
for (const { test, failure } of toRetry) await runOne(test, true, undefined, failure);

const passed = results.filter((r) => r.ok);
mkdirSync(join(TIMES_FILE, ".."), { recursive: true });
// Kept as on an unloaded machine, so that a busy run neither reorders the next one nor makes its tests heavy.
writeFileSync(TIMES_FILE, JSON.stringify({ ...lastTimes, ...Object.fromEntries(passed.map((r) => [label(r.test), Math.round(r.ms / r.factor)])) }));
const failed = results.filter((r) => !r.ok);
const byTime = [...results].sort((a, b) => b.ms - a.ms);
const seconds = (ms) => (ms / 1000).toFixed(1);
if (results.length > 0) {
  console.log("\nslowest tests:");
  for (const r of byTime.slice(0, 10)) console.log(`  ${seconds(r.ms).padStart(6)} s  ${label(r.test)}`);
  console.log(`median test ${seconds(medianMs(results.map((r) => r.ms)))} s, ${seconds(Date.now() - runStarted)} s in all on ${workers} workers`);
}
stopTimeBudget();
if (factors.length > 0) {
  const [low, high] = [Math.min(...factors), Math.max(...factors)];
  console.log(`time budget: ×${low.toFixed(1)}–×${high.toFixed(1)} over the tests (median ×${medianMs(factors).toFixed(1)}); now ${budgetReading()}`);
}
const secondRuns = passed.filter((r) => r.firstFailure);
if (secondRuns.length > 0) {
  console.log(`\npassed only on a second run (${secondRuns.length}), after this first run:`);
  for (const r of secondRuns) console.log(`  ${label(r.test)}\n     ${r.firstFailure}`);
}
if (failed.length > 0) {
  console.log("\nfailed:");
  for (const r of failed) console.log(`  ${label(r.test)}`);
}

const lowContrast = writeLowContrastList(LOW_CONTRAST_FILE);
if (lowContrast > 0) console.log(`\ntext below WCAG AA contrast (${lowContrast}), listed in ${LOW_CONTRAST_FILE}`);
const layoutFound = writeLayoutFindingsList(LAYOUT_FILE);
const layoutCost = layoutCheckCost();
console.log(
  `${layoutCost.checks} layout checks took ${seconds(layoutCost.ms)} s${layoutFound > 0 ? `; their findings (${layoutFound}) are listed in ${LAYOUT_FILE}` : ""}`,
);

await site.close();
await browser.close();
await Promise.all([...cameraBrowsers.values()].map(async (launched) => (await launched).close()));
// The closing line stays "N passed, M failed" alone, as CI reads it; the second runs go just above.
console.log(`${secondRuns.length} passed only on a second run`);
console.log(`${passed.length} passed, ${failed.length} failed`);
process.exit(failed.length === 0 && selected.length > 0 ? 0 : 1);
