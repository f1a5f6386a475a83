// Small assertions and waits for browser tests.
import assert from "node:assert/strict";

export { assert };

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
  throw new Error(`timed out waiting for ${message}${lastError ? `: ${lastError.message}` : ""}`);
}

export async function waitForPath(page, path, timeoutMs = 15000) {
  await eventually(() => new URL(page.url()).pathname === path, { timeoutMs, message: `path ${path} (at ${page.url()})` });
}
