// Every route's first view in the real window at 1280x800: the sign-in area's screens signed out,
// then, signed in as an administrator whose profile reaches every screen, the others, each opened
// as the page's own links open it against a back-end holding one record of each kind. Each view is
// read by the layout guard once it has settled and photographed to tour/<route>.png.
import { LOGIN_AREA_SCREENS, SIGNED_IN_SCREENS, openRouteInPage, settled } from "../../../web/e2e/harness/screenRoutes.mjs";
import { STILL, adoptStyle } from "../../../web/e2e/harness/noMotion.mjs";
import { fileNameOf } from "../layout.mjs";
import { byTestId, signIn } from "../screen.mjs";
import { PASSWORD, USERNAME, seedSignIn } from "../seeds.mjs";
import { seedTourRecords } from "../tourSeeds.mjs";

// One look at the screen: whether a spinner shows, and the shape of what it draws (how many
// elements, how much text, which screens the layout holds), which stops changing once drawn.
const LOOK = `return {
  spinner: [...document.querySelectorAll(".chakra-spinner")].some((e) => e.getClientRects().length > 0),
  shape: document.body.getElementsByTagName("*").length + " " + document.body.innerText.length + " " +
    [...document.querySelectorAll("[data-testid='layout-page'] > *, #root > * > *")].map((e) => e.getAttribute("data-testid")).join(),
}`;
// A busy window draws a route late: a screen may take this long to settle.
const SETTLE_MS = 5000;
const OPEN_ROUTE = `(${openRouteInPage})(arguments[0])`;

export default {
  name: "a tour of every route's first view at 1280x800, each drawn whole",
  timeoutMs: 480_000,
  async run({ kiosk, stack, assert, mark, layout }) {
    const { backend } = stack;
    seedSignIn(backend, SIGNED_IN_SCREENS.map((route) => ({ name: route, path: route })), "ADMIN");
    seedTourRecords(backend);
    const { session } = await kiosk({ config: { profile: "ADMIN" } });

    await session.waitForPath("/login");
    assert.deepEqual(await session.execute("return [innerWidth, innerHeight]"), [1280, 800], "the page's viewport");
    // Still, as in the browser tests: a view is read and photographed once, not mid-animation.
    await session.execute(`(${adoptStyle})(arguments[0])`, [STILL]);
    // The shape of the view before: the router keeps it on screen while the next route's code loads.
    let drawn = "";
    const visit = async (route) => {
      await session.execute(OPEN_ROUTE, [route]);
      const before = drawn;
      // Busy while a spinner shows, the page still draws the view before, or it changed since the last look.
      const busy = async () => {
        const { spinner, shape } = await session.execute(LOOK);
        const changed = shape !== drawn;
        drawn = shape;
        return spinner || shape === before || changed;
      };
      await settled(busy, backend, { timeoutMs: SETTLE_MS });
      await layout.check(session, route, { folder: "tour", file: fileNameOf(route) });
    };

    for (const route of LOGIN_AREA_SCREENS) await visit(route);
    mark("signed out");
    await session.execute(OPEN_ROUTE, ["/login"]);
    await signIn(session, USERNAME, PASSWORD);
    await session.waitForPath("/home");
    await session.find(byTestId("home-screen"), { timeoutMs: 30_000 });
    for (const route of SIGNED_IN_SCREENS) await visit(route);
    mark("signed in");
    assert.deepEqual(backend.invalidRequests(), []);
    assert.deepEqual(backend.seedMismatches(), [], "every seeded record fits the schema");
  },
};
