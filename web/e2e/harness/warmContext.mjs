// A browser context a runner worker keeps from one test to the next. A fresh context costs a
// new renderer process that starts cold; here a page of our origin that never closes (the keeper)
// holds the renderer and opens each test's first page, which so runs in that warm renderer with
// the page's files in its memory cache. Between tests every other page is closed, the test's scripts are
// removed and the storage of every origin its pages visited is cleared; a context whose clock
// was faked (a fake clock cannot be taken back) or that a test closed is replaced.
import { exposeBridge } from "./bridge-stub.mjs";
import { stopMotion } from "./noMotion.mjs";
import { budgetDriverWaits } from "./timeBudget.mjs";

/** @typedef {import("playwright-core").Browser} Browser */
/** @typedef {import("playwright-core").BrowserContext} BrowserContext */
/** @typedef {import("playwright-core").BrowserContextOptions} BrowserContextOptions */

// A missing file answers a bare "not found" text: a page of our origin that runs no script.
export const KEEPER_PATH = "/__keeper.txt";
// A long-lived renderer gathers what closed pages leave behind; a new one now and then stays lean.
const TESTS_PER_CONTEXT = 30;
const CLOCK_METHODS = ["install", "fastForward", "pauseAt", "resume", "runFor", "setFixedTime", "setSystemTime"];

/**
 * @param {Browser} browser
 * @param {string} staticUrl the built page's address
 * @param {BrowserContextOptions} contextOptions
 */
export function warmContexts(browser, staticUrl, contextOptions) {
  /** @param {string} _cmd @param {unknown} _args */
  const idle = async (_cmd, _args) => ({ ok: false, error: "no test runs" });
  /** @type {{ context: BrowserContext, keeper: import("playwright-core").Page, origins: Set<string>, scripts: { dispose(): Promise<void> }[], spoiled: boolean, uses: number, handle: (cmd: string, args: unknown) => unknown } | null} */
  let warm = null;

  async function open() {
    const context = await browser.newContext(contextOptions);
    budgetDriverWaits(context);
    const entry = { context, keeper: null, origins: new Set(), scripts: [], spoiled: false, uses: 0, handle: idle };
    context.on("close", () => (entry.spoiled = true));
    context.on("page", (page) =>
      page.on("framenavigated", (frame) => {
        const { protocol, origin } = new URL(frame.url());
        if (protocol === "http:") entry.origins.add(origin);
      }),
    );
    for (const method of CLOCK_METHODS) {
      const original = context.clock[method].bind(context.clock);
      context.clock[method] = (...args) => {
        entry.spoiled = true;
        return original(...args);
      };
    }
    await exposeBridge(context, (cmd, args) => entry.handle(cmd, args));
    await stopMotion(context);
    entry.keeper = await context.newPage();
    await entry.keeper.goto(`${staticUrl}${KEEPER_PATH}`);
    return entry;
  }

  async function discard() {
    const spent = warm;
    warm = null;
    await spent?.context.close().catch(() => {});
  }

  async function clean(entry) {
    await Promise.all(
      entry.context
        .pages()
        .filter((page) => page !== entry.keeper)
        .map((page) => page.close()),
    );
    await Promise.all(entry.scripts.splice(0).map((script) => script.dispose()));
    const cdp = await entry.context.newCDPSession(entry.keeper);
    // A test's page starts on the keeper's origin, often before a navigation can be seen.
    entry.origins.add(new URL(staticUrl).origin);
    for (const origin of entry.origins) await cdp.send("Storage.clearDataForOrigin", { origin, storageTypes: "all" });
    await cdp.detach();
    entry.origins.clear();
    await entry.context.clearCookies();
    await entry.context.clearPermissions();
  }

  return {
    /**
     * The context for a test's first page, with `handle` answering its bridge calls; `newPage`
     * opens that page, `keep` holds a script to remove when the test ends.
     * @param {(cmd: string, args: unknown) => unknown} handle
     */
    async take(handle) {
      if (warm && (warm.spoiled || warm.uses >= TESTS_PER_CONTEXT)) await discard();
      warm ??= await open();
      const entry = warm;
      entry.uses += 1;
      entry.handle = handle;
      // Opened by the keeper, the test's page joins the keeper's renderer; a page the driver
      // opens gets a process of its own, and with it a cold start of the page's scripts. It starts
      // on the keeper's address, so the test's first navigation adds a history entry as it does
      // after a new tab's blank page.
      const newPage = async () => {
        const [page] = await Promise.all([entry.context.waitForEvent("page"), entry.keeper.evaluate((path) => void window.open(path, "_blank"), KEEPER_PATH)]);
        await page.waitForURL(`**${KEEPER_PATH}`);
        return page;
      };
      return { context: entry.context, newPage, keep: (script) => entry.scripts.push(script) };
    },
    /** Makes the context ready for the next test, or drops it when it cannot be. */
    async release() {
      if (!warm) return;
      if (warm.spoiled) return discard();
      try {
        await clean(warm);
        warm.handle = idle;
      } catch {
        await discard();
      }
    },
    close: discard,
  };
}
