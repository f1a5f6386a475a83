// Start-up figure of the built page in headless Chromium: milliseconds from navigation to the
// login screen being usable (its user-name field in the document and painted), and the
// JavaScript the page fetched until then. A fresh browser context per run, so nothing is
// cached; prints each run and the median.
// --trace FILE keeps a performance trace of one more run; --profile prints where that run's main
// thread spent its time until then (self time by script and by function; with --trace the CPU
// profile goes beside the trace as FILE.cpuprofile).
// `--dist bench/floor/dist` (run from web/, after building web/bench/floor) measures the floor page:
// the same libraries with none of the app's screens.
// Usage: node tests/bench/login-startup.mjs [--runs N] [--trace FILE] [--profile] [--dist DIR]   (after `npm run build` in web/)
import { writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { gzipSync } from "node:zlib";
import { installBridgeStub } from "../../web/e2e/harness/bridge-stub.mjs";
import { startStaticServer } from "../../web/e2e/static-server.mjs";
import { loadSchema, startFakeBackend } from "../../web/e2e/fake-backend/server.mjs";

const { chromium } = createRequire(new URL("../../web/package.json", import.meta.url))("playwright-core");

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at === -1 ? fallback : process.argv[at + 1];
};
const runs = Number(option("--runs", "7"));
const tracePath = option("--trace", undefined);
const profiling = process.argv.includes("--profile");
// Another build of the page (for example an unminified one, whose names the profile shows).
const dist = option("--dist", undefined);

// Set before the page's own scripts: the moment the field appears, then the frame that shows it.
function watchForLoginField() {
  const found = () => document.querySelector('input[name="username"]');
  const painted = () =>
    requestAnimationFrame(() =>
      setTimeout(() => {
        window.__loginUsableMs = performance.now();
      }),
    );
  const observer = new MutationObserver(() => {
    if (!found()) return;
    observer.disconnect();
    window.__loginInDocumentMs = performance.now();
    painted();
  });
  observer.observe(document, { childList: true, subtree: true });
}

const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run", "--proxy-server=http://127.0.0.1:9"],
});
const site = await startStaticServer(dist ? { root: `${dist.replace(/\/$/, "")}/` } : {});
const backend = await startFakeBackend({ schema: loadSchema() });

/** Self time of a CPU profile's samples, by script file and by function, largest first. */
function summarize(profile, top = 15) {
  const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
  const intervals = profile.timeDeltas;
  const byScript = new Map();
  const byFunction = new Map();
  profile.samples.forEach((id, i) => {
    const { callFrame } = nodes.get(id);
    const ms = (intervals[i + 1] ?? 0) / 1000;
    const script = callFrame.url ? new URL(callFrame.url).pathname : `(${callFrame.functionName || "program"})`;
    byScript.set(script, (byScript.get(script) ?? 0) + ms);
    const fn = `${callFrame.functionName || "(anonymous)"} ${script}:${callFrame.lineNumber + 1}`;
    byFunction.set(fn, (byFunction.get(fn) ?? 0) + ms);
  });
  const list = (map) => [...map].sort((a, b) => b[1] - a[1]).slice(0, top).map(([name, ms]) => `  ${ms.toFixed(0).padStart(6)} ms  ${name}`).join("\n");
  return `self time by script:\n${list(byScript)}\nself time by function:\n${list(byFunction)}`;
}

async function once({ trace, profile } = {}) {
  const context = await browser.newContext({ baseURL: site.url, viewport: { width: 1280, height: 800 } });
  await installBridgeStub(context, { answers: { read_totem_config: { value: { serverAddress: backend.url, name: "TOTEM-BENCH" } } } });
  await context.addInitScript(watchForLoginField);
  const page = await context.newPage();
  const scripts = new Map();
  page.on("response", async (response) => {
    const url = new URL(response.url());
    if (url.pathname.endsWith(".js")) scripts.set(url.pathname, response.body().catch(() => Buffer.alloc(0)));
  });
  if (trace) await browser.startTracing(page, { path: trace, screenshots: false });
  // The main thread's own task and script time: on a busy machine the wall-clock figure also
  // counts the time the renderer waited for a core.
  const metrics = await context.newCDPSession(page);
  await metrics.send("Performance.enable");
  const cdp = profile ? await context.newCDPSession(page) : undefined;
  if (cdp) {
    await cdp.send("Profiler.enable");
    await cdp.send("Profiler.setSamplingInterval", { interval: 200 });
    await cdp.send("Profiler.start");
  }
  await page.goto("/login", { waitUntil: "commit" });
  await page.waitForFunction(() => window.__loginUsableMs !== undefined, null, { timeout: 30000, polling: 10 });
  const usable = await page.evaluate(() => window.__loginUsableMs);
  const { metrics: values } = await metrics.send("Performance.getMetrics");
  const metric = (name) => (values.find((entry) => entry.name === name)?.value ?? 0) * 1000;
  const fetched = await page.evaluate((at) => performance.getEntriesByType("resource").filter((e) => e.name.endsWith(".js") && e.responseEnd <= at).map((e) => new URL(e.name).pathname), usable);
  if (trace) await browser.stopTracing();
  const cpu = cdp ? (await cdp.send("Profiler.stop")).profile : undefined;
  if (cpu && trace) writeFileSync(`${trace}.cpuprofile`, JSON.stringify(cpu));
  const summary = cpu ? summarize(cpu) : undefined;
  let gzip = 0;
  for (const path of fetched) gzip += gzipSync(await (scripts.get(path) ?? Buffer.alloc(0)), { level: 9 }).length;
  await context.close();
  return { usable, task: metric("TaskDuration"), script: metric("ScriptDuration"), gzip, files: fetched.length, summary };
}

try {
  await once(); // the first start reads the files from disk into the server's memory
  const results = [];
  for (let i = 0; i < runs; i += 1) results.push(await once());
  const traced = tracePath || profiling ? await once({ trace: tracePath, profile: profiling }) : undefined;
  const median = (key) => {
    const sorted = results.map((r) => r[key]).sort((a, b) => a - b);
    return sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
  };
  const { gzip, files } = results[0];
  console.log(`Chromium login usable after navigation (ms): ${results.map((r) => r.usable.toFixed(0)).join(" ")} -> median ${median("usable").toFixed(0)}`);
  console.log(`main-thread task time until then (ms): median ${median("task").toFixed(0)}, of which script ${median("script").toFixed(0)}`);
  console.log(`JavaScript fetched before the login screen was usable: ${(gzip / 1024).toFixed(1)} KB gzip in ${files} files`);
  if (tracePath) console.log(`performance trace: ${tracePath}`);
  if (traced?.summary) console.log(`where the traced run (${traced.usable.toFixed(0)} ms) spent its main thread:\n${traced.summary}`);
} finally {
  await browser.close();
  await site.close();
  await backend.close();
}
