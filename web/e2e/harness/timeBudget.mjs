// One time budget for the browser tests, following how fast this machine runs now: a busy machine
// makes the suite slower, never red. The factor is the larger of two readings, clamped to 1–8:
// - contention: the wall time a fixed stretch of pure computation takes in this process over the
//   CPU time it got (1 when a core is ours alone; other work on the cores makes it larger), taken
//   at the start and again every few seconds;
// - the load average of the last minute over the cores.
// Every wait of the harness scales by it: the runner's per-test and guard limits, `eventually`'s
// waits and the driver's own time-outs. A wrong value still fails on the first run, once its wait ends.
import { availableParallelism, loadavg } from "node:os";

const MIN_FACTOR = 1;
// This shared machine has run at eight to ten times as many runnable threads as cores.
const MAX_FACTOR = 8;
const SAMPLE_EVERY_MS = 10_000;
const START_SAMPLE_MS = 200;
const LATER_SAMPLE_MS = 50;
// Contention readings kept: a reading is a short look, the median of a few follows the machine
// without jumping on one unlucky look.
const SAMPLES_KEPT = 5;

const cores = availableParallelism();
/** @type {number[]} */
const contention = [];
let timer;

const clamp = (value) => Math.min(MAX_FACTOR, Math.max(MIN_FACTOR, value));

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length === 0 ? 1 : sorted[Math.floor(sorted.length / 2)];
}

/**
 * Wall time over CPU time of a fixed stretch of integer arithmetic that allocates nothing (so no
 * other thread of this process works meanwhile). @param {number} cpuMs the CPU time to spend
 */
function contentionSample(cpuMs) {
  const wallStart = process.hrtime.bigint();
  const cpuStart = process.cpuUsage();
  let cpuUsedUs = 0;
  let x = 1;
  while (cpuUsedUs < cpuMs * 1000) {
    for (let i = 0; i < 20_000; i++) x = (x * 1_103_515_245 + 12_345) % 2_147_483_648;
    const used = process.cpuUsage(cpuStart);
    cpuUsedUs = used.user + used.system;
  }
  const wallUs = Number(process.hrtime.bigint() - wallStart) / 1000;
  // Keeps the loop from being optimised away.
  if (x < 0) throw new Error("unreachable");
  return wallUs / cpuUsedUs;
}

function remember(sample) {
  contention.push(sample);
  if (contention.length > SAMPLES_KEPT) contention.shift();
}

/** The factor now, from the latest readings. */
export function timeFactor() {
  return clamp(Math.max(median(contention), loadavg()[0] / cores));
}

/** How the factor was reached, for the run's report. */
export function budgetReading() {
  const factor = timeFactor();
  return `×${factor.toFixed(1)} (contention ×${median(contention).toFixed(2)}: wall over CPU time of a fixed computation; load ${loadavg()[0].toFixed(1)} on ${cores} cores; clamped to ${MIN_FACTOR}–${MAX_FACTOR})`;
}

/** A wait of `ms` on a machine as fast as the reference one, on this one now. @param {number} ms */
export const scaled = (ms) => Math.round(ms * timeFactor());

// The driver's own time-outs on an unloaded machine (its defaults), stretched by the budget.
const ACTION_TIMEOUT_MS = 30_000;
const NAVIGATION_TIMEOUT_MS = 30_000;

/** Sets a context's driver time-outs for the test about to run. @param {import("playwright-core").BrowserContext} context */
export function budgetDriverWaits(context) {
  context.setDefaultTimeout(scaled(ACTION_TIMEOUT_MS));
  context.setDefaultNavigationTimeout(scaled(NAVIGATION_TIMEOUT_MS));
}

/**
 * Takes the first reading and keeps reading while the run lasts; the sampler never keeps the
 * process alive. Without it (a test file run on its own) only the load average counts.
 */
export function startTimeBudget() {
  remember(contentionSample(START_SAMPLE_MS));
  timer ??= setInterval(() => remember(contentionSample(LATER_SAMPLE_MS)), SAMPLE_EVERY_MS);
  timer.unref();
  return timeFactor();
}

export function stopTimeBudget() {
  clearInterval(timer);
  timer = undefined;
}
