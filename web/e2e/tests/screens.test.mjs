// Every screen's first view in each of the kiosk's languages, as an administrator whose profile
// reaches them all: the harness's guards fail a screen that asks for a catalogue key no catalogue
// holds, that shows text nobody can see, or whose controls and texts are out of reach, covered or
// cut. The screens are opened as the page's own links open them (no reload between them), and each
// is read once its requests have been answered.
import { contrastFailures } from "../harness/contrast.mjs";
import { selfUserSeed, signedInUser } from "../harness/fixture.mjs";
import { layoutFailures } from "../harness/layoutGuard.mjs";

const SIGNED_IN_SCREENS = [
  "/home",
  "/home/register-select-view",
  "/home/external-material-select-view",
  "/home/stock-select-view",
  "/home/inspection-select-view",
  "/home/equipment-select-view",
  "/home/support-select-view",
  "/home/marathon-select-view",
  "/compliance",
  "/configuration",
  "/dashboard",
  "/dashboard/surgeries-done",
  "/dashboard/surgery-details",
  "/dashboard/materials-in-stock",
  "/dashboard/materials-in-surgery",
  "/register/item",
  "/register/kit",
  "/register/external-material",
  "/edit/item/1",
  "/edit/kit/1",
  "/edit/equipment/1",
  "/inspection-qrcode",
  "/inspection-full",
  "/inspection-light",
  "/inspection-batch",
  "/manual-label",
  "/stock-list/kits",
  "/stock-list/items",
  "/stock-list/external-materials",
  "/stock-list-light/kits",
  "/stock-list-light/items",
  "/stock-view",
  "/stock-view/item/1/1",
  "/stock-view/kit/1/1",
  "/stock-view/kit-item/1/1",
  "/stock-view/manual-label/1/1",
  "/stock-view/external-material/1/1",
  "/support",
  "/support/tickets",
  "/support/ticket-details",
  "/support/new-ticket",
  "/support/suggestions",
  "/support/suggestion-details",
  "/support/new-suggestion",
  "/patient/register",
  "/patient/edit/1",
  "/patient/list",
  "/patient/view/1",
  "/user-profile",
  "/surgery",
  "/surgery/start",
  "/triage",
  "/surgery-marathon",
  "/surgery-marathon/details",
  "/surgery-marathon/start",
  "/surgery-marathon/finish",
  "/equipment",
  "/equipment/details/1",
  "/equipment/register",
  "/equipment/link",
  "/equipment/link-select-view",
  "/equipment/link-test-routine",
  "/equipment/success-flow/1/1",
  "/equipment/failure-flow/1/1",
  "/equipment/history",
  "/equipment/batch-details/1/1",
];
// The face-scan screens open the camera; this page has none, so they show their camera failure.
const LOGIN_AREA_SCREENS = [
  "/login",
  "/login/face-scan",
  "/first-access",
  "/first-access/face-scan-instructions",
  "/first-access/face-scan",
  "/no-such-screen",
];

/** Every path of the signed-in branch, so that each menu and each guarded offer shows. */
const ADMIN = signedInUser({ code: "ADMIN" });
ADMIN.user.currentProfile.modules = SIGNED_IN_SCREENS.map((path) => ({ name: path, path }));

/** @typedef {import("playwright-core").Page} Page */

/** Opens `path` as the page's own links do: a history entry the router follows. @param {Page} page @param {string} path */
async function openInPage(page, path) {
  await page.evaluate((to) => {
    window.history.pushState({}, "", to);
    window.dispatchEvent(new PopStateEvent("popstate", { state: {} }));
  }, path);
}

/**
 * Waits until the screen has stopped asking: no spinner shows, and no request reached the
 * back-end during the last two looks. A screen still waiting after a few seconds (a camera that
 * never opens here, a request the empty back-end leaves unanswered) is read as it stands.
 * @param {Page} page @param {any} backend
 */
async function settled(page, backend) {
  let seen = -1;
  const deadline = Date.now() + 2500;
  while (Date.now() < deadline) {
    const count = backend.requests().length;
    if (count === seen && (await page.locator(".chakra-spinner:visible").count()) === 0) return;
    seen = count;
    await page.waitForTimeout(100);
  }
}

/** @param {string} lang */
const everyScreenIn = (lang) => ({
  name: `every screen's first view in "${lang}": no catalogue key outside the catalogues, no text nobody can see, nothing covered or cut`,
  timeoutMs: 240_000,
  async run({ launch, backend }) {
    backend.seed("Configs", { data: { configs: {} } });
    backend.seed("SelfUser", selfUserSeed());
    const failures = [];
    const check = async (page, path) => {
      await openInPage(page, path);
      await settled(page, backend);
      // Contrast does not change with the language: the Portuguese run reads it.
      if (lang === "pt") failures.push(...(await contrastFailures([page], `screens.test.mjs › every screen in ${lang}`)));
      // Longer words can push a text out of its box: every language's first view is measured.
      failures.push(...(await layoutFailures([page], `screens.test.mjs › every screen in ${lang}`)));
    };

    const signedOut = await launch({ lang });
    await signedOut.page.goto("/login");
    await signedOut.page.getByTestId("login-screen").waitFor();
    for (const path of LOGIN_AREA_SCREENS) await check(signedOut.page, path);

    const signedIn = await launch({ lang, authUser: ADMIN });
    await signedIn.page.goto("/home");
    await signedIn.page.getByTestId("menu-card").first().waitFor();
    for (const path of SIGNED_IN_SCREENS) await check(signedIn.page, path);
    if (failures.length > 0) throw new Error(failures.join("\n"));
  },
});

export default ["pt", "es", "en"].map(everyScreenIn);
