// What each browser test gets: a fresh fake back-end, a fresh browser context (the runner's
// browser reaches loopback only), the bridge stub, and storage seeded before the page's scripts run.
import { loadSchema, startFakeBackend } from "../fake-backend/server.mjs";
import { installBridgeStub } from "./bridge-stub.mjs";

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

/**
 * @param {import("playwright-core").Browser} browser
 * @param {string} staticUrl
 * @param {{ cameraBrowser?: (videoFile: string) => Promise<import("playwright-core").Browser> }} [options]
 */
export async function createFixture(browser, staticUrl, { cameraBrowser } = {}) {
  schema ??= loadSchema();
  const backend = await startFakeBackend({ schema });
  const contexts = [];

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
    const owner = camera ? await cameraBrowser(camera) : browser;
    const context = await owner.newContext({ baseURL: staticUrl, viewport: { width: 1280, height: 800 }, ...(timezoneId ? { timezoneId } : {}) });
    if (camera) await context.grantPermissions(["camera"], { origin: staticUrl });
    contexts.push(context);
    const file = fileConfig ?? { serverAddress: backend.url, name: KIOSK_NAME };
    // A signed-in kiosk has had its local copy filled by the login screen.
    if (localConfig === undefined && authUser !== undefined) localConfig = { serverAddress: backend.url, name: KIOSK_NAME };
    const bridge = await installBridgeStub(context, { answers: { read_totem_config: { value: file }, ...answers }, ...(os ? { os } : {}) });
    await context.addInitScript(
      ({ local, user, language }) => {
        if (sessionStorage.getItem("__e2eSeeded")) return;
        sessionStorage.setItem("__e2eSeeded", "1");
        if (local !== undefined) localStorage.setItem("totem_config", typeof local === "string" ? local : JSON.stringify(local));
        if (user !== undefined) sessionStorage.setItem("authUser", JSON.stringify(user));
        if (language !== undefined) localStorage.setItem("lang", language);
      },
      { local: localConfig, user: authUser, language: lang },
    );
    const page = await context.newPage();
    const pageErrors = [];
    page.on("pageerror", (error) => pageErrors.push(error));
    return { page, context, bridge, pageErrors };
  }

  return {
    backend,
    launch,
    async close() {
      await Promise.all(contexts.map((c) => c.close().catch(() => {})));
      await backend.close();
    },
  };
}
