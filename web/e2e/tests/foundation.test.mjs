import { assert, eventually, waitForPath } from "../harness/expect.mjs";
import { steppingClock } from "../harness/clock.mjs";
import { KIOSK_NAME, signedInUser } from "../harness/fixture.mjs";
import { keyboardKey, openKeyboardPanel } from "../harness/keyboardReach.mjs";

const storage = (page, area, key) => page.evaluate(([a, k]) => (a === "sessionStorage" ? sessionStorage : localStorage).getItem(k), [area, key]);

export default [
  {
    name: "texts render in the Inter face the page serves from its own origin (Latin and Latin Extended only)",
    async run({ launch }) {
      const { page } = await launch();
      const fonts = [];
      page.on("response", (response) => /\.woff2$/.test(response.url()) && fonts.push([new URL(response.url()).origin, response.status()]));
      await page.goto("/login");
      await page.getByTestId("login-screen").waitFor();
      const loaded = await eventually(
        async () => {
          const faces = await page.evaluate(async () => {
            await document.fonts.ready;
            return [...document.fonts].filter((face) => face.family.replace(/"/g, "") === "Inter").map((face) => [face.status, face.unicodeRange.slice(0, 14)]);
          });
          return faces.some(([status]) => status === "loaded") && faces;
        },
        { message: "an Inter face loaded" },
      );
      assert.equal(loaded.length, 2, "only the two Latin subsets are offered");
      assert.equal(await page.evaluate(() => document.fonts.check("16px Inter", "Ação ñ")), true);
      const origin = new URL(page.url()).origin;
      assert.ok(fonts.length > 0 && fonts.every(([from, status]) => from === origin && status === 200), JSON.stringify(fonts));
    },
  },
  {
    name: "the on-screen keyboard's keys are drawn in the page's Inter face",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto("/login");
      await page.locator('input[name="username"]').click();
      await openKeyboardPanel(page).waitFor();
      for (const key of ["q", "Fechar", "Enter"]) {
        const { family, rendered } = await keyboardKey(page, key).evaluate(async (element) => {
          await document.fonts.ready;
          const style = getComputedStyle(element);
          return { family: style.fontFamily, rendered: document.fonts.check(`${style.fontSize} ${style.fontFamily}`, element.textContent || "q") };
        });
        assert.match(family, /^"?Inter"?,/, `the "${key}" key's face list`);
        assert.equal(rendered, true, `the "${key}" key's face has loaded`);
      }
    },
  },
  {
    name: '"/" without a signed-in user ends on "/login"',
    async run({ launch }) {
      const { page } = await launch();
      await page.goto("/");
      await waitForPath(page, "/login");
      await page.getByTestId("login-screen").waitFor({ state: "attached" });
      // The blank start page and "/login": the redirect replaced the entry of "/".
      assert.equal(await page.evaluate(() => history.length), 2);
    },
  },
  {
    name: "an unknown path shows the not-found page in the sign-in layout, signed in or not",
    async run({ launch, backend }) {
      for (const authUser of [undefined, signedInUser()]) {
        const { page } = await launch({ authUser });
        await page.goto("/home/no-such-screen");
        await page.locator('[data-testid="login-area-layout"] [data-testid="not-found-page"]').waitFor();
        assert.equal(new URL(page.url()).pathname, "/home/no-such-screen");
      }
      assert.deepEqual(backend.invalidRequests(), []);
    },
  },
  {
    name: '"/" with a stored user shows the signed-in frame with an empty page area',
    async run({ launch }) {
      const { page } = await launch({ authUser: signedInUser() });
      await page.goto("/");
      const pageArea = page.getByTestId("layout-page");
      await pageArea.waitFor({ state: "attached" });
      await page.getByTestId("layout-header").waitFor();
      assert.equal(new URL(page.url()).pathname, "/");
      assert.equal((await pageArea.innerText()).trim(), "");
    },
  },
  {
    name: "the login screen stores the file's configuration; a key already stored hides the file's value",
    async run({ launch, backend }) {
      const file = { serverAddress: backend.url, name: "FILE-NAME", profile: "CME", environment: { scale: "development" } };
      const { page, bridge } = await launch({ fileConfig: file, localConfig: { name: "LOCAL-NAME" } });
      await page.goto("/login");
      await eventually(async () => JSON.parse((await storage(page, "localStorage", "totem_config")) ?? "{}").profile === "CME", {
        message: "the merged configuration in local storage",
      });
      const stored = JSON.parse(await storage(page, "localStorage", "totem_config"));
      assert.deepEqual(stored, { ...file, name: "LOCAL-NAME" });
      assert.equal(await page.getByTestId("kiosk-footer-name").innerText(), "LOCAL-NAME");
      assert.ok(bridge.callsOf("read_totem_config").length >= 1);
      assert.deepEqual(bridge.callsOf("read_totem_config")[0].args, {});
    },
  },
  {
    name: "an unreadable configuration file leaves the page on the login screen without a stored copy",
    async run({ launch }) {
      const { page, pageErrors } = await launch({ answers: { read_totem_config: { error: "Failed to read config file: not found" } } });
      await page.goto("/login");
      await page.getByTestId("login-screen").waitFor({ state: "attached" });
      await eventually(async () => (await storage(page, "localStorage", "totem_config")) === "{}", { message: "an empty merged copy" });
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "requests carry source, the bearer token and the exact headers",
    async run({ launch, backend }) {
      const { page } = await launch({ authUser: signedInUser(), localConfig: { serverAddress: `${backend.url}//`, name: KIOSK_NAME } });
      await page.goto("/");
      await eventually(() => backend.requests("Configs").length > 0 && backend.requests("CurrentSurgeryMarathon").length > 0, {
        message: "the session's two queries",
      });
      for (const request of [backend.requests("Configs")[0], backend.requests("CurrentSurgeryMarathon")[0]]) {
        assert.equal(request.valid, true, `${request.operationName} is valid against the schema`);
        assert.deepEqual(request.variables, { source: KIOSK_NAME });
        assert.equal(request.authorization, "Bearer token-abc");
        assert.equal(request.headers["content-type"], "application/json");
        assert.equal(request.headers.accept, "application/graphql-response+json, application/json");
      }
      assert.match(backend.requests("CurrentSurgeryMarathon")[0].query, /fragment SurgeryMarathonFields on SurgeryMarathon/);
    },
  },
  {
    name: "a stored user without a token sends no Authorization header, and no kiosk name means no source",
    async run({ launch, backend }) {
      const { page } = await launch({ authUser: signedInUser({ accessToken: null }), localConfig: { serverAddress: backend.url } });
      await page.goto("/");
      await eventually(() => backend.requests("CurrentSurgeryMarathon").length > 0, { message: "the marathon query" });
      const [request] = backend.requests("CurrentSurgeryMarathon");
      assert.equal(request.authorization, null);
      assert.deepEqual(request.variables, {});
    },
  },
  {
    name: "a delayed first marathon answer shows the full-height spinner, then the page",
    async run({ launch, backend }) {
      backend.seed("CurrentSurgeryMarathon", [{ delayMs: 1500, data: { currentSurgeryMarathon: null } }, { data: { currentSurgeryMarathon: null } }]);
      const { page } = await launch({ authUser: signedInUser() });
      await page.goto("/");
      const spinner = page.getByTestId("session-spinner");
      await spinner.waitFor();
      const box = await spinner.boundingBox();
      assert.equal(Math.round(box.height), 800, "the spinner fills the viewport height");
      assert.equal(await page.getByTestId("authenticated-layout").count(), 0);
      await page.getByTestId("authenticated-layout").waitFor({ state: "attached" });
      assert.equal(await spinner.count(), 0);
    },
  },
  {
    name: "the inactivity logout returns to /login after the configured minutes",
    async run({ launch, backend }) {
      backend.seed("Configs", { data: { configs: { inactivityMinutes: 2 } } });
      const { page } = await launch({ authUser: signedInUser() });
      await page.clock.install();
      await page.goto("/");
      await page.getByTestId("authenticated-layout").waitFor({ state: "attached" });
      await eventually(async () => JSON.parse((await storage(page, "localStorage", "totem_config")) ?? "{}").inactivityMinutes === 2, {
        message: "the server values merged",
      });
      await page.clock.fastForward("01:50");
      await page.waitForTimeout(200);
      assert.equal(new URL(page.url()).pathname, "/", "still signed in before the time-out");
      await page.clock.fastForward("00:15");
      await waitForPath(page, "/login");
      assert.equal(await storage(page, "sessionStorage", "authUser"), null);
    },
  },
  {
    name: "a profile that stays connected is never logged out by the timer",
    async run({ launch, backend }) {
      backend.seed("Configs", { data: { configs: { inactivityMinutes: 1 } } });
      const { page } = await launch({ authUser: signedInUser({ alwaysConnected: true }) });
      await page.clock.install();
      await page.goto("/");
      await page.getByTestId("authenticated-layout").waitFor({ state: "attached" });
      await eventually(() => backend.requests("Configs").length > 0, { message: "Configs" });
      await page.clock.fastForward("30:00");
      await page.waitForTimeout(300);
      assert.equal(new URL(page.url()).pathname, "/");
      assert.notEqual(await storage(page, "sessionStorage", "authUser"), null);
    },
  },
  {
    name: "the inactivity logout is armed with the default when the server's values cannot be read",
    async run({ launch, backend }) {
      backend.seed("Configs", { errors: [{ message: "boom", code: "INTERNAL_SERVER_ERROR", exceptionId: "ex-1" }] });
      const { page } = await launch({ authUser: signedInUser() });
      await page.clock.install();
      await page.goto("/");
      await page.getByTestId("authenticated-layout").waitFor({ state: "attached" });
      // The cache tries Configs four times (1 s, 2 s, 4 s apart) before it gives up.
      for (let i = 0; i < 4; i += 1) {
        await page.clock.fastForward("00:05");
        await page.waitForTimeout(100);
      }
      await eventually(() => backend.requests("Configs").length === 4, { message: "four Configs attempts" });
      await page.clock.fastForward("09:30");
      await page.waitForTimeout(200);
      assert.equal(new URL(page.url()).pathname, "/");
      // The timer is armed once the page has seen the last failure, which a loaded machine may
      // deliver a little late: allow up to two more minutes of page time, ten seconds at a time.
      for (let i = 0; i < 12 && new URL(page.url()).pathname !== "/login"; i += 1) {
        await page.clock.fastForward("00:10");
        await page.waitForTimeout(500);
      }
      await waitForPath(page, "/login");
    },
  },
  {
    name: "the inactivity logout is armed with the default when Configs answers null",
    async run({ launch, backend }) {
      backend.seed("Configs", { data: { configs: null } });
      const { page } = await launch({ authUser: signedInUser() });
      await page.clock.install();
      await page.goto("/");
      await page.getByTestId("authenticated-layout").waitFor({ state: "attached" });
      await eventually(() => backend.requests("Configs").length === 1, { message: "the Configs answer" });
      await page.waitForTimeout(200);
      await page.clock.fastForward("09:50");
      await page.waitForTimeout(200);
      assert.equal(new URL(page.url()).pathname, "/", "not before the default ten minutes");
      await page.clock.fastForward("00:20");
      await waitForPath(page, "/login");
    },
  },
  {
    name: "the server's values lie beneath the kiosk's stored copy: a name both hold stays the kiosk's, in the copy and as every request's source",
    async run({ launch, backend }) {
      backend.seed("Configs", { data: { configs: { name: "SERVER-NAME", inactivityMinutes: 7 } } });
      const { page } = await launch({ authUser: signedInUser(), localConfig: { serverAddress: backend.url, name: KIOSK_NAME } });
      await page.clock.install();
      await page.goto("/");
      await page.getByTestId("authenticated-layout").waitFor({ state: "attached" });
      await eventually(async () => JSON.parse((await storage(page, "localStorage", "totem_config")) ?? "{}").inactivityMinutes === 7, {
        message: "the server's values merged",
      });
      const stored = JSON.parse(await storage(page, "localStorage", "totem_config"));
      assert.deepEqual(stored, { serverAddress: backend.url, name: KIOSK_NAME, inactivityMinutes: 7 });
      const polled = backend.requests("CurrentSurgeryMarathon").length;
      await page.clock.runFor(5100);
      await eventually(() => backend.requests("CurrentSurgeryMarathon").length > polled, { message: "the next marathon poll" });
      assert.deepEqual(backend.requests("CurrentSurgeryMarathon").slice(polled)[0].variables, { source: KIOSK_NAME });
    },
  },
  {
    name: "the marathon is asked again every 5 s of the page's clock, not before",
    async run({ launch, backend }) {
      const { page } = await launch({ authUser: signedInUser() });
      await page.clock.install();
      const asked = () => backend.requests("CurrentSurgeryMarathon").length;
      // The page's time moves only with real time while it loads, and stands still once the first request is in.
      await page.clock.pauseAt(Date.now() + 500);
      await steppingClock(page, async () => {
        await page.goto("/");
        await page.getByTestId("authenticated-layout").waitFor({ state: "attached" });
        await eventually(() => asked() === 1, { message: "the first marathon request" });
      });
      await page.clock.runFor(4000);
      // A request the clock set off is sent at once: a short look finds it.
      await page.waitForTimeout(200);
      assert.equal(asked(), 1, "no second request 4 s after the first");
      await page.clock.runFor(1500);
      await eventually(() => asked() === 2, { message: "the second request just after 5 s", timeoutMs: 3000 });
      await page.clock.runFor(5000);
      await eventually(() => asked() === 3, { message: "the third request 5 s later", timeoutMs: 3000 });
    },
  },
];
