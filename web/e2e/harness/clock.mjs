// The page's faked clock (`page.clock`) moved by the test: stopped while something must not see
// time pass, or stepped so that the page's timers fire at known moments.
/** @typedef {import("playwright-core").Page} Page */

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
/** Pages whose clock a step of the test is moving now. @type {WeakSet<Page>} */
const stepped = new WeakSet();

/**
 * Stops the page's faked clock when the test installed one and its timers run: a fixed time
 * (`setFixedTime`) holds `Date.now()` still but not the timers, so the clock's ticks tell. Answers
 * the fixed time to set again once it goes on (a stop sets the time, which ends a fixed one), or
 * null when nothing was stopped: no faked clock, or one that already stands still or steps (the
 * test moves it itself).
 * @param {Page} page @returns {Promise<{ fixedAt: number | undefined } | null>}
 */
async function pauseRunningClock(page) {
  if (stepped.has(page)) return null;
  // A page between two documents has no clock to read: it is typed into as it is.
  const read = () => page.evaluate(() => ("__pwClock" in window ? { now: Date.now(), ticks: performance.now() } : null)).catch(() => null);
  const before = await read();
  if (before === null) return null;
  await sleep(20);
  // A little ahead of the time read, as the clock runs on while this call travels; further ahead
  // each time a busy machine made the call slower than that.
  for (let aheadMs = 100; ; aheadMs *= 2) {
    const seen = await read();
    if (seen === null || seen.ticks === before.ticks) return null;
    const stopped = await page.clock.pauseAt(seen.now + aheadMs).then(
      () => true,
      (error) => (/to the past/.test(String(error)) ? false : Promise.reject(error)),
    );
    if (stopped) return { fixedAt: seen.now === before.now ? seen.now : undefined };
  }
}

/** Lets a clock stopped by `pauseRunningClock` run again, at its fixed time if it had one. */
async function resumeClock(page, { fixedAt }) {
  await page.clock.resume();
  if (fixedAt !== undefined) await page.clock.setFixedTime(fixedAt);
}

/** Stops the page's faked clock when the test installed one and its timers run; true when it stopped it. @param {Page} page */
export async function stopRunningClock(page) {
  return (await pauseRunningClock(page)) !== null;
}

/**
 * Stops the page's clock for a step that must see no time pass; a page whose test faked no
 * clock gets one first, running with real time until this stop. Answers the call that lets it
 * go on as it went before.
 * @param {Page} page @returns {Promise<() => Promise<void>>}
 */
export async function holdClock(page) {
  // A page between two documents is left as it is: its next document gets the test's own clock.
  const faked = await page.evaluate(() => "__pwClock" in window).catch(() => true);
  if (!faked) await page.clock.install();
  const stopped = await pauseRunningClock(page);
  return stopped ? () => resumeClock(page, stopped) : async () => {};
}

const STEP_MS = 10;

/**
 * Runs a step of the test while the stopped clock moves on 10 ms at a time, never ahead of real
 * time: the page works as usual, but a slow machine slows the page's time instead of letting its
 * timers run out while the test looks. Gives the page time spent.
 * @param {Page} page @param {() => Promise<unknown>} step
 */
export async function steppingClock(page, step) {
  stepped.add(page);
  let done = false;
  const finished = step().finally(() => (done = true));
  finished.catch(() => {});
  let spentMs = 0;
  try {
    while (!done) {
      await Promise.all([page.clock.runFor(STEP_MS), sleep(STEP_MS)]);
      spentMs += STEP_MS;
    }
  } finally {
    stepped.delete(page);
  }
  await finished;
  return spentMs;
}
