// What each browser test gets: a fresh fake back-end, a browser context with clean storage (the
// runner's browser reaches loopback only), the bridge stub, and storage seeded before the page's
// scripts run.
import { loadSchema, startFakeBackend } from "../fake-backend/server.mjs";
import { addBridgeScript, bridgeStub, installBridgeStub } from "./bridge-stub.mjs";
import { contrastFailures } from "./contrast.mjs";
import { layoutFailures } from "./layoutGuard.mjs";
import { listenForMissingKeys, missingKeyRecord } from "./missingKeys.mjs";
import { stopMotion } from "./noMotion.mjs";
import { KEEPER_PATH } from "./warmContext.mjs";

// Built once per run: every test's back-end answers from the same schema files.
let schema;

export const KIOSK_NAME = "TOTEM-E2E";

export function signedInUser({ alwaysConnected = false, accessToken = "token-abc", code = "CME" } = {}) {
  return {
    ...(accessToken === null ? {} : { accessToken }),
    user: {
      id: 7,
      name: "Ana Souza",
      email: "ana@example.test",
      isFirstAccess: false,
      currentProfile: { code, name: code, alwaysConnected, modules: [{ name: "Home", path: "/home" }] },
    },
  };
}

/** The signed-in user's own record, as the `SelfUser` query answers it. @param {object} [overrides] */
export function selfUserSeed(overrides = {}) {
  const selfUser = { id: 7, name: "Ana Souza", email: "ana@example.test", phone: "(11) 9 1111-2222", username: "ana.souza", photo: null, isFirstAccess: false };
  return { data: { selfUser: { ...selfUser, ...overrides } } };
}

/** What every test page's context is opened with. @param {string} staticUrl */
export const contextOptions = (staticUrl) => ({ baseURL: staticUrl, viewport: { width: 1280, height: 800 }, reducedMotion: /** @type {const} */ ("reduce") });

/**
 * @param {import("playwright-core").Browser} browser
 * @param {string} staticUrl
 * @param {{ cameraBrowser?: (videoFile: string) => Promise<import("playwright-core").Browser>, warm?: ReturnType<typeof import("./warmContext.mjs").warmContexts> }} [options]
 *   `warm`: the runner worker's kept context, which the test's first page without a camera or a
 *   time zone of its own opens in; every other page gets a context of its own.
 */
export async function createFixture(browser, staticUrl, { cameraBrowser, warm } = {}) {
  schema ??= loadSchema();
  const backend = await startFakeBackend({ schema });
  const contexts = [];
  let warmTaken = false;
  /** @type {import("playwright-core").BrowserContext | undefined} */
  let warmContext;
  const missingKeys = missingKeyRecord();
  // A camera page's face models keep its renderer busy to the end, so axe would wait behind them;
  // the screens with a camera have their first view read without one.
  const cameraContexts = new Set();

  /** The page's context and its bridge stub, with `keep` holding the scripts added for this test. */
  async function contextFor({ camera, timezoneId, os, answers }) {
    if (warm && !warmTaken && !camera && !timezoneId) {
      warmTaken = true;
      const bridge = bridgeStub({ answers, os });
      const { context, keep, newPage } = await warm.take(bridge.handle);
      warmContext = context;
      keep(await addBridgeScript(context, bridge.os));
      await listenForMissingKeys(context, missingKeys.record);
      return { context, bridge, keep, newPage };
    }
    const owner = camera ? await cameraBrowser(camera) : browser;
    const context = await owner.newContext({ ...contextOptions(staticUrl), ...(timezoneId ? { timezoneId } : {}) });
    if (camera) await context.grantPermissions(["camera"], { origin: staticUrl });
    contexts.push(context);
    if (camera) cameraContexts.add(context);
    await stopMotion(context);
    await listenForMissingKeys(context, missingKeys.record);
    return { context, bridge: await installBridgeStub(context, { answers, os }), keep: () => {}, newPage: () => context.newPage() };
  }

  /**
   * Opens a page. `fileConfig` is what `read_totem_config` answers (default: this test's
   * back-end and kiosk name), `localConfig` the stored local copy (default with a stored
   * user: this test's back-end and kiosk name), `authUser` a stored user, `camera` a video
   * file (.y4m or .mjpeg) that the page's camera shows (the page may use the camera), `timezoneId`
   * the browser's time zone (the machine's by default), `os` the platform the bridge reports.
   * @param {{ fileConfig?: object, localConfig?: object, authUser?: object, answers?: object, lang?: string, camera?: string, timezoneId?: string, os?: object }} [options]
   */
  async function launch({ fileConfig, localConfig, authUser, answers = {}, lang, camera, timezoneId, os } = {}) {
    if (camera && !cameraBrowser) throw new Error("this run offers no camera browser");
    const file = fileConfig ?? { serverAddress: backend.url, name: KIOSK_NAME };
    // A signed-in kiosk has had its local copy filled by the login screen.
    if (localConfig === undefined && authUser !== undefined) localConfig = { serverAddress: backend.url, name: KIOSK_NAME };
    const { context, bridge, keep, newPage } = await contextFor({ camera, timezoneId, os, answers: { read_totem_config: { value: file }, ...answers } });
    const seeding = await context.addInitScript(
      ({ local, user, language }) => {
        if (sessionStorage.getItem("__e2eSeeded")) return;
        sessionStorage.setItem("__e2eSeeded", "1");
        if (local !== undefined) localStorage.setItem("totem_config", typeof local === "string" ? local : JSON.stringify(local));
        if (user !== undefined) sessionStorage.setItem("authUser", JSON.stringify(user));
        if (language !== undefined) localStorage.setItem("lang", language);
      },
      { local: localConfig, user: authUser, language: lang },
    );
    keep(seeding);
    const page = await newPage();
    const pageErrors = [];
    page.on("pageerror", (error) => pageErrors.push(error));
    return { page, context, bridge, pageErrors };
  }

  return {
    backend,
    launch,
    /**
     * What the harness's guards found on the test's pages: catalogue keys that no catalogue holds,
     * text a person cannot see on the screens the pages without a camera show now, and on every
     * page still open, controls and texts out of reach, covered or cut.
     * @param {string} testName
     */
    async guardFailures(testName) {
      const open = (context) => context.pages().filter((page) => !page.url().endsWith(KEEPER_PATH));
      const all = [...contexts, ...(warmContext ? [warmContext] : [])];
      const withoutCamera = all.filter((context) => !cameraContexts.has(context)).flatMap(open);
      return [...missingKeys.failures(), ...(await contrastFailures(withoutCamera, testName)), ...(await layoutFailures(all.flatMap(open), testName))];
    },
    async close() {
      if (warmContext) await listenForMissingKeys(warmContext, undefined);
      await Promise.all([...contexts.map((c) => c.close().catch(() => {})), warmTaken ? warm.release() : null]);
      await backend.close();
    },
  };
}
