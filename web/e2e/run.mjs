// Browser tests: playwright-core drives Debian's chromium against the built page.
// Usage: node e2e/run.mjs [filter]   (needs `npm run build` first)
import { existsSync, readdirSync } from "node:fs";
import { availableParallelism } from "node:os";
import { fileURLToPath, pathToFileURL } from "node:url";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { startStaticServer } from "./static-server.mjs";
import { createFixture } from "./harness/fixture.mjs";

const HERE = fileURLToPath(new URL(".", import.meta.url));
const TEST_DIR = join(HERE, "tests");
const TEST_TIMEOUT_MS = 60_000;
const filter = process.argv[2];

if (!existsSync(join(HERE, "../dist/index.html"))) {
  console.error("web/dist is missing: run `npm run build` first");
  process.exit(2);
}

const tests = [];
for (const file of readdirSync(TEST_DIR).filter((f) => f.endsWith(".test.mjs")).sort()) {
  const module = await import(pathToFileURL(join(TEST_DIR, file)).href);
  for (const entry of module.default) tests.push({ ...entry, file });
}
const selected = filter ? tests.filter((t) => `${t.file} ${t.name}`.includes(filter)) : tests;

const BROWSER_ARGS = ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"];
const launchChromium = (args = []) => chromium.launch({ executablePath: "/usr/bin/chromium", headless: true, args: [...BROWSER_ARGS, ...args] });
const browser = await launchChromium();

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

function withTimeout(promise, ms, name) {
  let timer;
  return Promise.race([
    promise,
    new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Error(`timed out after ${ms} ms: ${name}`)), ms);
    }),
  ]).finally(() => clearTimeout(timer));
}

let passed = 0;
let failed = 0;
const toRetry = [];
// A test that fails among parallel workers runs once more on its own afterwards: browser tests on
// a small, busy machine can miss their time limits. Both outcomes are printed.
async function runOne(test, lastTry) {
  const fixture = await createFixture(browser, site.url, { cameraBrowser });
  const started = Date.now();
  try {
    await withTimeout(test.run(fixture), test.timeoutMs ?? TEST_TIMEOUT_MS, test.name);
    passed += 1;
    console.log(`ok   ${test.file} › ${test.name} (${Date.now() - started} ms)${lastTry ? " (on its own)" : ""}`);
  } catch (error) {
    const label = lastTry ? "FAIL" : "FAIL (will run once more on its own)";
    console.log(`${label} ${test.file} › ${test.name}\n     ${String(error?.stack ?? error).split("\n").slice(0, 6).join("\n     ")}`);
    if (lastTry) failed += 1;
    else toRetry.push(test);
  } finally {
    await fixture.close();
  }
}

const workers = Math.max(2, Math.min(6, availableParallelism()));
const queue = [...selected];
await Promise.all(
  Array.from({ length: workers }, async () => {
    while (queue.length > 0) await runOne(queue.shift(), false);
  }),
);
for (const test of toRetry) await runOne(test, true);

await site.close();
await browser.close();
await Promise.all([...cameraBrowsers.values()].map(async (launched) => (await launched).close()));
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && selected.length > 0 ? 0 : 1);
