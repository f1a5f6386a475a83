// Small assertions and waits for browser tests.
import assert from "node:assert/strict";
import { inspect, isDeepStrictEqual } from "node:util";
import { scaled } from "./timeBudget.mjs";

export { assert };

/**
 * Waits until `probe()` returns a truthy value (or stops throwing); returns that value. A wait that
 * runs out is an assertion failure with the last value seen (or the last error), never a time-out:
 * a wrong value is a fault the first time, and no second run may hide it. The wait is given for
 * an unloaded machine and stretched by the run's time budget.
 */
export async function eventually(probe, { timeoutMs: givenMs = 15000, intervalMs = 50, message = "condition" } = {}) {
  const timeoutMs = scaled(givenMs);
  const deadline = Date.now() + timeoutMs;
  /** @type {{ value: unknown } | { error: unknown } | undefined} */
  let last;
  while (Date.now() < deadline) {
    try {
      const value = await probe();
      if (value) return value;
      last = { value };
    } catch (error) {
      last = { error };
    }
    await new Promise((r) => setTimeout(r, intervalMs));
  }
  const seen = !last ? "the probe never ran" : "error" in last ? `last error: ${errorText(last.error)}` : `last value: ${inspect(last.value)}`;
  throw new assert.AssertionError({
    message: `${message} not reached in ${timeoutMs} ms; ${seen}`,
    actual: last && "value" in last ? last.value : undefined,
    expected: true,
    operator: "eventually",
  });
}

/**
 * Asserts a value that lands a render or two after what the test waited for: it is read until it
 * equals `expected` (3 s at most, stretched by the budget), then the last value read is asserted.
 * @param {() => Promise<unknown>} read @param {unknown} expected @param {string} message
 */
export async function assertSettled(read, expected, message) {
  let seen;
  await eventually(async () => isDeepStrictEqual((seen = await read()), expected), { timeoutMs: 3000 }).catch(() => undefined);
  assert.deepEqual(seen, expected, message);
}

const errorText = (error) => String(error instanceof Error ? error.message : error).split("\n")[0];

export async function waitForPath(page, path, timeoutMs = 15000) {
  const at = () => {
    if (new URL(page.url()).pathname !== path) throw new Error(`at ${page.url()}`);
    return true;
  };
  await eventually(at, { timeoutMs, message: `path ${path}` });
}

/**
 * Checks that a value the back-end answered was served from a seed: every member both have is
 * equal (members the document did not select are absent, members the seed left out are null).
 */
export function assertServedFrom(actual, seed, path = "answer") {
  if (actual === null || seed === null || typeof actual !== "object" || typeof seed !== "object") {
    return assert.deepEqual(actual, seed, path);
  }
  assert.equal(Array.isArray(actual), Array.isArray(seed), `${path} is a list in both`);
  if (Array.isArray(actual)) assert.equal(actual.length, seed.length, `${path} length`);
  for (const key of Object.keys(actual)) {
    if (key in seed) assertServedFrom(actual[key], seed[key], `${path}.${key}`);
    else assert.equal(actual[key], null, `${path}.${key} was not seeded`);
  }
}

/**
 * Lets the page run what a step set off (its renders, their effects and a timer each) before a test
 * asserts that nothing came of it. @param {import("playwright-core").Page} page
 */
export const afterRenders = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 0)))));

/**
 * How many changes the page makes to what it draws over `frames` animation frames in which nothing
 * happens to it: none once a screen has settled, a steady stream while it renders itself over and over.
 * @param {import("playwright-core").Page} page @param {number} [frames]
 */
export const drawnChangesOver = (page, frames = 20) =>
  page.evaluate(
    (count) =>
      new Promise((done) => {
        let changes = 0;
        const observer = new MutationObserver((records) => (changes += records.length));
        observer.observe(document.body, { childList: true, subtree: true, attributes: true, characterData: true });
        const frame = (left) => (left === 0 ? (observer.disconnect(), done(changes)) : requestAnimationFrame(() => frame(left - 1)));
        frame(count);
      }),
    frames,
  );
