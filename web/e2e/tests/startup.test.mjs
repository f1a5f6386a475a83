// What the login screen loads before a person touches it, and what it loads on first touch.
import { readFileSync } from "node:fs";
import { assert, eventually } from "../harness/expect.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { tapKeys } from "../harness/keyboardReach.mjs";
import { errorTexts, signIn } from "../harness/screen.mjs";

const manifest = JSON.parse(readFileSync(new URL("../../dist/.vite/manifest.json", import.meta.url), "utf8"));

/** Output files of the chunks `roots` need, statically and transitively. */
function filesNeeded(roots) {
  const seen = new Set();
  const add = (key) => {
    if (seen.has(key)) return;
    seen.add(key);
    for (const imported of manifest[key].imports ?? []) add(imported);
  };
  roots.forEach(add);
  return new Set([...seen].map((key) => `/${manifest[key].file}`));
}

const scriptsRequested = (page) => page.evaluate(() => performance.getEntriesByType("resource").map((entry) => new URL(entry.name).pathname));
/** Output files of the manifest's modules whose source path matches. */
const filesOf = (pattern) =>
  new Set(
    Object.keys(manifest)
      .filter((key) => pattern.test(key))
      .map((key) => `/${manifest[key].file}`),
  );
const keyboardChunk = (paths) => paths.filter((path) => /\/assets\/OnScreenKeyboard-[^/]+\.js$/.test(path));

export default [
  {
    name: "the page head preloads the login route's chunks; the login screen paints without the keyboard library, whose first focus loads it",
    async run({ launch }) {
      const { page, pageErrors } = await launch();
      await page.goto("/login");
      const username = page.locator('input[name="username"]');
      await username.waitFor();
      const entry = filesNeeded(Object.keys(manifest).filter((key) => manifest[key].isEntry));
      const login = filesNeeded(Object.keys(manifest).filter((key) => key.endsWith("features/sign-in/login/LoginScreen.tsx")));
      const preloaded = await page.locator('head link[rel="modulepreload"]').evaluateAll((links) => links.map((link) => new URL(link.href).pathname));
      assert.ok(login.size > 1, "the login route has chunks of its own");
      for (const file of login) assert.ok(entry.has(file) || preloaded.includes(file), `${file} is preloaded or part of the entry`);

      const panel = page.getByTestId("keyboard-panel");
      assert.equal(await panel.getAttribute("data-open"), "false");
      assert.deepEqual(keyboardChunk(await scriptsRequested(page)), []);

      await username.click();
      await eventually(async () => (await panel.getAttribute("data-open")) === "true", { message: "the keyboard open" });
      await tapKeys(page, ["a"]);
      assert.equal(await username.inputValue(), "a");
      assert.equal(keyboardChunk(await scriptsRequested(page)).length, 1);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "the login screen paints without the request library and the later catalogues; the first sign-in fetches the library, in English too",
    async run({ launch, backend }) {
      const transport = filesOf(/src\/api\/transport\.ts$/);
      const later = filesOf(/src\/locales\/\w+\/(compliance|menu|success)\.json$/);
      assert.equal(transport.size, 1);
      assert.ok(later.size >= 3, "later catalogues are chunks of their own");
      for (const lang of ["pt", "en"]) {
        const { page, pageErrors } = await launch({ lang, localConfig: { serverAddress: backend.url, name: KIOSK_NAME, profile: "CME" } });
        backend.seed("TotemLogin", { errors: [{ message: "Invalid credentials", code: "UNAUTHENTICATED" }] });
        await page.goto("/login");
        await page.locator('input[name="username"]').waitFor();
        const before = await scriptsRequested(page);
        assert.deepEqual(
          before.filter((path) => transport.has(path) || later.has(path)),
          [],
          `${lang}: nothing of these before the first touch`,
        );

        await signIn(page, "ana.souza", "Wrong Pass 1");
        const refused = lang === "pt" ? "Credenciais inválidas" : "Invalid credentials";
        await eventually(async () => (await errorTexts(page)).includes(refused), { message: `${lang}: the refusal under the fields` });
        assert.equal(backend.requests("TotemLogin").length, 1);
        assert.equal((await scriptsRequested(page)).filter((path) => transport.has(path)).length, 1);
        assert.deepEqual(pageErrors, []);
        await page.close();
        backend.reset();
      }
    },
  },
  {
    name: "without a stored user the kiosk's start address and a signed-in address open the login screen; neither their screens nor the later catalogues are fetched",
    async run({ launch }) {
      const signedInScreens = filesOf(/src\/features\/home\/(HomeScreen\.tsx|dashboard\/dashboardScreens\.ts)$/);
      const later = filesOf(/src\/locales\/\w+\/(compliance|menu|success)\.json$/);
      assert.equal(signedInScreens.size, 2);
      const { page, pageErrors } = await launch();
      for (const address of ["/", "/home"]) {
        await page.goto(address);
        await page.locator('input[name="username"]').waitFor();
        assert.equal(new URL(page.url()).pathname, "/login", `${address} lands on the login screen`);
        const fetched = await scriptsRequested(page);
        assert.deepEqual(
          fetched.filter((path) => signedInScreens.has(path) || later.has(path)),
          [],
          `${address}: no signed-in screen or later catalogue`,
        );
      }
      assert.deepEqual(pageErrors, []);
    },
  },
];
