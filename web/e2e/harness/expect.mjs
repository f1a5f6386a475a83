// Small assertions and waits for browser tests.
import assert from "node:assert/strict";

export { assert };

// Named as the browser driver names its own time-outs: the runner gives a test that ran out of
// time among parallel workers a second run on its own.
class WaitTimeout extends Error {
  name = "TimeoutError";
}

/** Waits until `probe()` returns a truthy value (or stops throwing); returns that value. */
export async function eventually(probe, { timeoutMs = 15000, intervalMs = 50, message = "condition" } = {}) {
  const deadline = Date.now() + timeoutMs;
  let lastError;
  while (Date.now() < deadline) {
    try {
      const value = await probe();
      if (value) return value;
    } catch (error) {
      lastError = error;
    }
    await new Promise((r) => setTimeout(r, intervalMs));
  }
  throw new WaitTimeout(`timed out waiting for ${message}${lastError ? `: ${lastError.message}` : ""}`);
}

export async function waitForPath(page, path, timeoutMs = 15000) {
  await eventually(() => new URL(page.url()).pathname === path, { timeoutMs, message: `path ${path} (at ${page.url()})` });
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
