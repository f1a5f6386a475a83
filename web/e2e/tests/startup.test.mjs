// What the login screen loads before a person touches it, and what it loads on first touch.
import { assert, eventually } from "../harness/expect.mjs";

const scriptsRequested = (page) => page.evaluate(() => performance.getEntriesByType("resource").map((entry) => new URL(entry.name).pathname));
const keyboardChunk = (paths) => paths.filter((path) => /\/assets\/OnScreenKeyboard-[^/]+\.js$/.test(path));

export default [
  {
    name: "the login screen paints without the keyboard library; the first focus loads it and the keyboard types",
    async run({ launch }) {
      const { page, pageErrors } = await launch();
      await page.goto("/login");
      const username = page.locator('input[name="username"]');
      await username.waitFor();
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
