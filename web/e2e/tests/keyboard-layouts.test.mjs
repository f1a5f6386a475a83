// The layout the on-screen keyboard opens on: the tapped field's own, every time it is tapped,
// whatever layout the field typed before was left on.
import { assert, eventually } from "../harness/expect.mjs";
import { selfUserSeed, signedInUser } from "../harness/fixture.mjs";
import { closeKeyboard, shownLayout, tapKeys, typeInField, typeOnKeyboard } from "../harness/keyboardReach.mjs";
import { tapAt } from "../harness/placement.mjs";
import { field } from "../harness/screen.mjs";

/** Waits until the open keyboard shows `layout` for the field just tapped. @param {import("playwright-core").Page} page @param {string} layout @param {string} what */
const opensOn = (page, layout, what) =>
  eventually(async () => (await shownLayout(page)) === layout, { message: `${what} opens on the ${layout} layout`, timeoutMs: 3000 }).catch(async (error) => {
    throw new Error(`${error.message}; shown: ${await shownLayout(page)}`);
  });

/** Two letter fields of a screen. */
const SCREENS = [
  {
    what: "the login's user and password",
    first: "username",
    next: "password",
    open: async (launch) => {
      const { page } = await launch();
      await page.goto("/login");
      await page.getByTestId("login-screen").waitFor();
      return page;
    },
  },
  {
    what: "the own profile's name and e-mail",
    first: "name",
    next: "email",
    open: async (launch, backend) => {
      backend.seed("SelfUser", selfUserSeed());
      const { page } = await launch({ authUser: signedInUser() });
      await page.goto("/user-profile");
      await page.getByTestId("user-profile-screen").waitFor();
      return page;
    },
  },
];

export default [
  {
    name: "a letters field opens on the letters after the field before was left on the digits, and again at every tap after its own digits",
    async run({ launch, backend }) {
      for (const { what, first, next, open } of SCREENS) {
        const page = await open(launch, backend);
        await typeInField(page, field(page, first), "ab12", { clear: true });
        assert.equal(await shownLayout(page), "numchars", `${what}: the digits typed last leave the digits shown`);
        await tapAt(page, field(page, next));
        await opensOn(page, "default", `${what}: the second field, tapped with the keyboard open`);
        await tapKeys(page, ["Limpar"]);
        await typeOnKeyboard(page, "c3");
        await closeKeyboard(page);
        await tapAt(page, field(page, next));
        await opensOn(page, "default", `${what}: the second field, tapped again after "Fechar"`);
        await tapAt(page, field(page, first));
        await opensOn(page, "default", `${what}: the first field, tapped back`);
        assert.deepEqual([await field(page, first).inputValue(), await field(page, next).inputValue()], ["ab12", "c3"], `${what}: what was typed`);
      }
    },
  },
];
