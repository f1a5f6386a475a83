// A world of its own inside a page: it sees the page's document but not its scripts, so a page
// with a faked clock or patched globals cannot stop or fool what the harness runs there, and the
// page never sees it.

/** @typedef {{ cdp: import("playwright-core").CDPSession, contextId: number }} World */

/** @type {Map<string, WeakMap<import("playwright-core").Page, World>>} */
const worldsByName = new Map();

/**
 * The page's world named `name`, with `source` run in it once, for as long as the page keeps its
 * document (`probe`, an expression, answers true while what `source` set up is still there).
 * @param {import("playwright-core").Page} page
 * @param {{ name: string, source: string, probe: string }} world
 * @returns {Promise<World>}
 */
export async function isolatedWorld(page, { name, source, probe }) {
  if (!worldsByName.has(name)) worldsByName.set(name, new WeakMap());
  const worlds = worldsByName.get(name);
  const kept = worlds.get(page);
  if (kept) {
    const alive = await kept.cdp.send("Runtime.evaluate", { expression: probe, contextId: kept.contextId, returnByValue: true }).catch(() => undefined);
    if (alive?.result.value === true) return kept;
    await kept.cdp.detach().catch(() => {});
  }
  const cdp = await page.context().newCDPSession(page);
  const { frameTree } = await cdp.send("Page.getFrameTree");
  const { executionContextId: contextId } = await cdp.send("Page.createIsolatedWorld", { frameId: frameTree.frame.id, worldName: name });
  await cdp.send("Runtime.evaluate", { expression: source, contextId });
  const world = { cdp, contextId };
  worlds.set(page, world);
  return world;
}

/**
 * Runs `expression` in the world and answers its value.
 * @param {World} world @param {string} expression @param {string} what names the check in an error
 */
export async function evaluateIn({ cdp, contextId }, expression, what) {
  const { result, exceptionDetails } = await cdp.send("Runtime.evaluate", { expression, contextId, awaitPromise: true, returnByValue: true });
  if (exceptionDetails) throw new Error(`${what} failed: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  return result.value;
}

/**
 * Runs `read` on each open page; a page that closes or navigates away while it is read has no
 * screen left to check and answers nothing.
 * @template T
 * @param {import("playwright-core").Page[]} pages @param {(page: import("playwright-core").Page) => Promise<T[]>} read
 * @returns {Promise<T[][]>}
 */
export async function readOpenPages(pages, read) {
  const answers = [];
  for (const page of pages) {
    if (page.isClosed()) continue;
    try {
      answers.push(await read(page));
    } catch (error) {
      if (page.isClosed() || /context|target|navigat/i.test(String(error))) continue;
      throw error;
    }
  }
  return answers;
}
