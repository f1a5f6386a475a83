// Start-up of the kiosk as a user meets it, in one run under one virtual display with openbox,
// each program started in turn, several rounds:
// - the real kiosk with the built page (quorvel-bench: the kiosk whose page also reports when its
//   login screen is usable): milliseconds from the process start to the login screen being usable;
// - the same kiosk carrying a static page (quorvel-benchpage): to its first bridge answer, which is
//   what the kiosk's native side costs before any page runs;
// - a bare WebKitGTK window (bare_webview) on that static page: to its first script message;
// then the built page's own figure in headless Chromium (login-startup.mjs). Kiosks restart on the
// data folder of their first start, as the kiosk in use does. Prints the medians and the ratio to
// the bare window, and writes them as JSON to --out.
// Usage: node tests/bench/kiosk-startup.mjs --kiosk QUORVEL_BENCH --static-kiosk QUORVEL_BENCHPAGE
//        --bare BARE_WEBVIEW [--rounds N] [--chromium-runs N] [--out FILE]   (after `npm run build` in web/)
import { execFile } from "node:child_process";
import { once } from "node:events";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs, promisify } from "node:util";
import { startDisplay } from "../fullstack/stack.mjs";
import { median, untilLine } from "./firstLine.mjs";
import {
  loadSchema,
  startFakeBackend,
} from "../../web/e2e/fake-backend/server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const { values: options } = parseArgs({
  options: {
    kiosk: { type: "string" },
    "static-kiosk": { type: "string" },
    bare: { type: "string" },
    rounds: { type: "string", default: "5" },
    "chromium-runs": { type: "string", default: "5" },
    out: { type: "string" },
  },
});
for (const name of ["kiosk", "static-kiosk", "bare"]) {
  if (!options[name]) throw new Error(`--${name} is required`);
}
const rounds = Number(options.rounds);
const START_TIMEOUT_MS = 60_000;

/**
 * Starts `command` and gives the milliseconds from its start to the moment that `pattern` (whose
 * first group is that moment since the epoch, in `unitMs` milliseconds) names on its output;
 * then ends it.
 */
async function timeToLine(command, args, env, pattern, unitMs = 1) {
  const { found, startedMs } = await untilLine(command, {
    args,
    env,
    pattern,
    timeoutMs: START_TIMEOUT_MS,
    name: path.basename(command),
  });
  return Number(found[1]) * unitMs - startedMs;
}

const children = [];
const work = mkdtempSync(path.join(tmpdir(), "quorvel-kiosk-startup-"));
let backend;
try {
  const display = await startDisplay(children);
  backend = await startFakeBackend({ schema: loadSchema() });
  const env = { ...process.env, DISPLAY: display };
  delete env.WAYLAND_DISPLAY;

  /** A kiosk on its own data folder, which holds the configuration file naming the back-end. */
  const kioskRun = (binary, name, pattern) => {
    const data = path.join(work, name);
    mkdirSync(path.join(data, "Quorvel"), { recursive: true });
    writeFileSync(
      path.join(data, "Quorvel", "totem.config.json"),
      JSON.stringify({ serverAddress: backend.url, name: "TOTEM-BENCH" }),
    );
    return () =>
      timeToLine(binary, [], { ...env, LOCALAPPDATA: data }, pattern);
  };
  const subjects = {
    kiosk: kioskRun(
      options.kiosk,
      "kiosk",
      /quorvel-bench login-usable ([\d.]+)/,
    ),
    staticKiosk: kioskRun(
      options["static-kiosk"],
      "static-kiosk",
      /quorvel-bench first-answer ([\d.]+)/,
    ),
    // bare_webview writes the moment in nanoseconds
    bare: () =>
      timeToLine(
        options.bare,
        [path.join(here, "page", "index.html"), "-"],
        {
          ...env,
          XDG_DATA_HOME: path.join(work, "bare"),
          XDG_CACHE_HOME: path.join(work, "bare-cache"),
        },
        /BENCH-READY (\d+)/,
        1e-6,
      ),
  };

  // The first start makes each data folder and warms the file caches alike.
  for (const measure of Object.values(subjects)) await measure();
  const runs = Object.fromEntries(
    Object.keys(subjects).map((name) => [name, []]),
  );
  for (let i = 0; i < rounds; i += 1) {
    for (const [name, measure] of Object.entries(subjects))
      runs[name].push(await measure());
  }

  const chromium = await promisify(execFile)(
    process.execPath,
    [path.join(here, "login-startup.mjs"), "--runs", options["chromium-runs"]],
    {
      cwd: path.join(here, "..", ".."),
      timeout: 180_000,
    },
  );
  const chromiumLine = chromium.stdout
    .split("\n")
    .find((line) => line.startsWith("Chromium login usable"));
  const chromiumMedian = Number(/median (\d+)/.exec(chromiumLine ?? "")?.[1]);

  const figures = Object.fromEntries(
    Object.entries(runs).map(([name, values]) => [
      name,
      {
        runs: values.map((v) => Math.round(v)),
        median: Math.round(median(values)),
      },
    ]),
  );
  const result = {
    kioskLoginUsableMs: figures.kiosk,
    kioskStaticPageFirstAnswerMs: figures.staticKiosk,
    bareFirstMessageMs: figures.bare,
    ratio: Number((figures.kiosk.median / figures.bare.median).toFixed(2)),
    staticRatio: Number(
      (figures.staticKiosk.median / figures.bare.median).toFixed(2),
    ),
    chromiumLoginUsableMs: chromiumMedian,
    chromium: chromium.stdout.trim().split("\n"),
    loadAverage: loadavg().map((v) => Number(v.toFixed(2))),
    at: new Date().toISOString(),
  };
  const line = (label, f) =>
    console.log(`${label}: ${f.runs.join(" ")} -> median ${f.median}`);
  line("kiosk, process start to login usable (ms)", figures.kiosk);
  line(
    "kiosk with a static page, to its first bridge answer (ms)",
    figures.staticKiosk,
  );
  line("bare WebKitGTK window, to its first script message (ms)", figures.bare);
  console.log(
    `ratio kiosk/bare: ${result.ratio} (static page: ${result.staticRatio})`,
  );
  console.log(chromiumLine ?? chromium.stdout);
  console.log(`load average: ${result.loadAverage.join(" ")}`);
  if (options.out) {
    mkdirSync(path.dirname(options.out), { recursive: true });
    writeFileSync(options.out, `${JSON.stringify(result, null, 2)}\n`);
  }
} finally {
  await backend?.close();
  for (const proc of children.reverse()) {
    if (proc.exitCode === null) {
      proc.kill("SIGTERM");
      await once(proc, "exit");
    }
  }
  rmSync(work, { recursive: true, force: true });
}
