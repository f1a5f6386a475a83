// What the login screen loads before a person touches it, and what it loads on first touch.
import { readFileSync } from "node:fs";
import { assert, eventually } from "../harness/expect.mjs";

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
      await panel.locator('.hg-button[data-skbtn="a"]').first().click();
      assert.equal(await username.inputValue(), "a");
      assert.equal(keyboardChunk(await scriptsRequested(page)).length, 1);
      assert.deepEqual(pageErrors, []);
    },
  },
];
