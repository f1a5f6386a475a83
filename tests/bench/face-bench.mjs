// Face sign-in's start in the kiosk's own window: the kiosk carrying the face bench's page
// (quorvel-facebench, web/bench/face) under one virtual display with openbox, started afresh for
// each run, with the GL shader cache off (MESA_SHADER_CACHE_DISABLE) and an empty cache folder, as
// a kiosk meets it after a driver update. Each run loads one library's three models and answers
// the same 640x480 frame of a demo photo's face several times. Subjects, in turn, each round:
//   today:      face-api.js 0.22 on the backend it picks itself (WebGL)
//   today-cpu:  face-api.js 0.22 on its CPU backend
//   page:       the page's face library as it ships (its backend rule)
//   page-webgl: the page's face library (its canvases too) forced onto WebGL
// Prints, per subject, the medians over the rounds of: models loaded, the first answer, the median
// of the later answers; the ratio of today's first answer to the page's; and the distance between
// the two libraries' descriptors of the frame. Writes them as JSON to --out. Never fails on a figure.
// Usage: node tests/bench/face-bench.mjs --kiosk QUORVEL_FACEBENCH [--rounds N] [--subjects a,b] [--out FILE]
//        (or `cmake --build build --target bench_face`)
import { once } from "node:events";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import path from "node:path";
import { parseArgs } from "node:util";
import { startDisplay } from "../fullstack/stack.mjs";
import { median, untilLine } from "./firstLine.mjs";

const { values: options } = parseArgs({
  options: {
    kiosk: { type: "string" },
    rounds: { type: "string", default: "3" },
    subjects: { type: "string", default: "today,today-cpu,page,page-webgl" },
    out: { type: "string" },
  },
});
if (!options.kiosk) throw new Error("--kiosk is required");
const rounds = Number(options.rounds);
const subjects = options.subjects.split(",");
// A cold WebGL start took 66 s on a loaded machine.
const RUN_TIMEOUT_MS = 240_000;

const distance = (a, b) =>
  Math.sqrt(a.reduce((sum, value, index) => sum + (value - b[index]) ** 2, 0));

/** One kiosk start on a fresh data and cache folder; gives the page's result line. */
async function runOnce(env, work, subject, round) {
  const home = path.join(work, `${subject}-${round}`);
  mkdirSync(path.join(home, "data", "Quorvel"), { recursive: true });
  writeFileSync(
    path.join(home, "data", "Quorvel", "totem.config.json"),
    JSON.stringify({ name: "TOTEM-BENCH", faceBench: subject }),
  );
  const { found } = await untilLine(options.kiosk, {
    env: {
      ...env,
      LOCALAPPDATA: path.join(home, "data"),
      XDG_CACHE_HOME: path.join(home, "cache"),
      MESA_SHADER_CACHE_DISABLE: "true",
    },
    pattern: /quorvel-face-bench (result|error) (.*)$/,
    timeoutMs: RUN_TIMEOUT_MS,
    name: `${subject}: the kiosk`,
  });
  if (found[1] === "error")
    throw new Error(`${subject}: ${JSON.parse(found[2])}`);
  return JSON.parse(found[2]);
}

const children = [];
const work = mkdtempSync(path.join(tmpdir(), "quorvel-face-bench-"));
try {
  const display = await startDisplay(children);
  const env = { ...process.env, DISPLAY: display };
  delete env.WAYLAND_DISPLAY;
  const loadBefore = loadavg().map((v) => Number(v.toFixed(2)));
  const runs = Object.fromEntries(subjects.map((subject) => [subject, []]));
  for (let round = 0; round < rounds; round += 1) {
    for (const subject of subjects) {
      const result = await runOnce(env, work, subject, round);
      const [first, ...later] = result.answersMs;
      runs[subject].push({
        ...result,
        firstMs: first,
        laterMedianMs: median(later),
      });
      console.log(
        `round ${round + 1} ${subject} (${result.backend}): models loaded ${Math.round(result.modelsLoadedMs)} ms, first answer ${Math.round(first)} ms, later ${later.map(Math.round).join(" ")} ms`,
      );
    }
  }
  const figures = Object.fromEntries(
    Object.entries(runs).map(([subject, list]) => [
      subject,
      {
        backend: list[0].backend,
        renderer: list[0].renderer,
        modelsLoadedMs: Math.round(
          median(list.map((run) => run.modelsLoadedMs)),
        ),
        firstAnswerMs: Math.round(median(list.map((run) => run.firstMs))),
        laterAnswersMedianMs: Math.round(
          median(list.map((run) => run.laterMedianMs)),
        ),
        modelsAndFirstMs: Math.round(
          median(list.map((run) => run.modelsLoadedMs + run.firstMs)),
        ),
        firstAnswersMs: list.map((run) => Math.round(run.firstMs)),
        score: list[0].score,
      },
    ]),
  );
  const descriptorOf = (subject) => runs[subject]?.[0]?.descriptor;
  const descriptorDistances = {};
  for (const [a, b] of [
    ["today", "page"],
    ["today-cpu", "page"],
    ["today", "page-webgl"],
    ["today-cpu", "page-webgl"],
    ["today", "today-cpu"],
  ]) {
    if (descriptorOf(a) && descriptorOf(b))
      descriptorDistances[`${a}~${b}`] = Number(
        distance(descriptorOf(a), descriptorOf(b)).toFixed(5),
      );
  }
  const result = {
    figures,
    firstAnswerRatioTodayToPage:
      figures.today && figures.page
        ? Number(
            (figures.today.firstAnswerMs / figures.page.firstAnswerMs).toFixed(
              1,
            ),
          )
        : null,
    descriptorDistances,
    rounds,
    loadAverage: {
      before: loadBefore,
      after: loadavg().map((v) => Number(v.toFixed(2))),
    },
    at: new Date().toISOString(),
  };
  console.log(
    "\nsubject      backend  models loaded  first answer  later (median)  models+first  renderer",
  );
  for (const [subject, f] of Object.entries(figures)) {
    console.log(
      `${subject.padEnd(12)} ${f.backend.padEnd(8)} ${`${f.modelsLoadedMs} ms`.padStart(13)} ${`${f.firstAnswerMs} ms`.padStart(13)} ${`${f.laterAnswersMedianMs} ms`.padStart(15)} ${`${f.modelsAndFirstMs} ms`.padStart(13)}  ${f.renderer}`,
    );
  }
  if (result.firstAnswerRatioTodayToPage !== null)
    console.log(
      `first answer, today / page: ${result.firstAnswerRatioTodayToPage}x`,
    );
  console.log(`descriptor distances: ${JSON.stringify(descriptorDistances)}`);
  console.log(
    `load average before: ${loadBefore.join(" ")}, after: ${result.loadAverage.after.join(" ")}`,
  );
  if (options.out) {
    mkdirSync(path.dirname(options.out), { recursive: true });
    writeFileSync(options.out, `${JSON.stringify(result, null, 2)}\n`);
  }
} finally {
  for (const proc of children.reverse()) {
    if (proc.exitCode === null) {
      proc.kill("SIGTERM");
      await once(proc, "exit");
    }
  }
  rmSync(work, { recursive: true, force: true });
}
