// Every screen's first view in each of the kiosk's languages, as an administrator whose profile
// reaches them all: the harness's guards fail a screen that asks for a catalogue key no catalogue
// holds, that shows text nobody can see, whose controls and texts are out of reach, covered or
// cut, or whose buttons are too small for a finger or have no name. The screens are opened as the page's own links open them (no reload between them), and each
// is read once its requests have been answered.
import { unnamedButtonFailures } from "../harness/buttonNames.mjs";
import { contrastFailures } from "../harness/contrast.mjs";
import { selfUserSeed, signedInUser } from "../harness/fixture.mjs";
import { patientRecord, STARTED_MARATHON } from "../harness/patients.mjs";
import { inputsWithoutKeyboard } from "../harness/keyboardReach.mjs";
import { layoutFailures } from "../harness/layoutGuard.mjs";
import { LOGIN_AREA_SCREENS, SIGNED_IN_SCREENS, openRouteInPage, settled } from "../harness/screenRoutes.mjs";

/** Every path of the signed-in branch, so that each menu and each guarded offer shows. */
const ADMIN = signedInUser({ code: "ADMIN" });
ADMIN.user.currentProfile.modules = SIGNED_IN_SCREENS.map((path) => ({ name: path, path }));

/** @param {string} lang */
const everyScreenIn = (lang) => ({
  name: `every screen's first view in "${lang}": no catalogue key outside the catalogues, no text nobody can see, nothing covered or cut, no button too small for a finger or without a name${lang === "pt" ? ", every text input opens the keyboard" : ""}`,
  timeoutMs: 240_000,
  async run({ launch, backend }) {
    backend.seed("Configs", { data: { configs: {} } });
    backend.seed("SelfUser", selfUserSeed());
    // A marathon under way opens the patient's registration (none sends it home), and the patient
    // being edited is there, so both show their forms, the birth date among their fields.
    backend.seed("CurrentSurgeryMarathon", { data: { currentSurgeryMarathon: STARTED_MARATHON } });
    backend.seed("Patient", { data: { patient: patientRecord() } });
    const failures = [];
    const check = async (page, path) => {
      await page.evaluate(openRouteInPage, path);
      await settled(async () => (await page.locator(".chakra-spinner:visible").count()) > 0, backend);
      // Contrast does not change with the language: the Portuguese run reads it.
      if (lang === "pt") failures.push(...(await contrastFailures([page], `screens.test.mjs › every screen in ${lang}`)));
      if (lang === "pt") failures.push(...(await unnamedButtonFailures([page])));
      // Longer words can push a text out of its box: every language's first view is measured.
      failures.push(...(await layoutFailures([page], `screens.test.mjs › every screen in ${lang}`, { touch: true })));
      // Every text input opens the on-screen keyboard on a tap; which ones do is the same in every language.
      if (lang === "pt") failures.push(...(await inputsWithoutKeyboard(page)).map((missing) => `keyboard on ${path}: ${missing}`));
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
