// What scrolls, swiped as a finger swipes it in the real window at 1280x800, signed in as an
// administrator against the tour's records: a list filter's choices, the triage's record and a
// pending surgery's triage swiped down, each view that replaces them starting at the top of their
// box (the engine keeps a box's offset when its content shrinks); then the side menu, taller than
// the window, swiped down to "Sair", which signs out where it is drawn.
import { SIGNED_IN_SCREENS, openRouteInPage } from "../../../web/e2e/harness/screenRoutes.mjs";
import { assertAboveKeyboard, assertShownInBox, byTestId, signIn, swipeToEnd, swipeUntil, tapInSight } from "../screen.mjs";
import { PASSWORD, USERNAME, seedSignIn } from "../seeds.mjs";
import { seedTourRecords } from "../tourSeeds.mjs";
import { until } from "../webdriver.mjs";

const OPEN_ROUTE = `(${openRouteInPage})(arguments[0])`;
const TRIAGE_RECORD = byTestId("triage-record");
const SURGERY_BODY = `${byTestId("surgery-dialog")} .chakra-dialog__body`;
const FILTER_BODY = `${byTestId("filter-dialog")} .chakra-dialog__body`;
// More surgery types than the filter's dialog shows at once.
const SURGERY_TYPES = Array.from({ length: 16 }, (_, index) => ({ id: 40 + index, name: `Cirurgia ${index + 1}`, color: "#2255aa", observationField: false }));
const MENU = byTestId("side-menu");
const LOGOUT = `${MENU} [data-title="sidebar:logout"]`;
// Whether the element shows whole in the window.
const IN_WINDOW = `const r = document.querySelector(arguments[0])?.getBoundingClientRect();
  return !!r && r.top >= 0 && r.bottom <= innerHeight;`;

export default {
  name: "boxes swiped as a finger swipes them: a filter's first view, the triage's and a surgery's observations open at their box's top after the view before was swiped down, the side menu swiped down to Sair",
  screenshot: "fullstack-swiped-boxes.png",
  async run({ kiosk, stack, assert, mark, layout }) {
    const { backend } = stack;
    seedSignIn(
      backend,
      SIGNED_IN_SCREENS.map((route) => ({ name: route, path: route })),
      "ADMIN",
    );
    seedTourRecords(backend);
    // The page opens the triage once the start is answered; it reads nothing of the answer.
    backend.seed("InitTriage", { data: { initTriage: null } });
    backend.seed("SurgeryTypes", { data: { surgeryTypes: SURGERY_TYPES } });
    const { session } = await kiosk({ config: { profile: "ADMIN" } });
    await signIn(session, USERNAME, PASSWORD);
    await session.waitForPath("/home");
    mark("signed in");

    await session.execute(OPEN_ROUTE, ["/triage"]);
    await tapInSight(session, byTestId("filter-button"));
    await tapInSight(session, byTestId("filter-option-surgeryTypeId"));
    await until(async () => (await session.all(byTestId("choice-row"))).length === SURGERY_TYPES.length, { message: "the surgery types" });
    await swipeToEnd(session, FILTER_BODY);
    await tapInSight(session, byTestId("filter-option-save"));
    await assertShownInBox(session, FILTER_BODY, byTestId("filter-dialog-body"));
    await tapInSight(session, byTestId("filter-apply"));
    mark("filter");
    await session.click(`${byTestId("patient-section-Pending")} ${byTestId("person-card")}`, { timeoutMs: 30_000 });
    await session.find(byTestId("medical-record-panel"), { timeoutMs: 30_000 });
    await swipeToEnd(session, TRIAGE_RECORD);
    await tapInSight(session, byTestId("open-observations"));
    await assertShownInBox(session, TRIAGE_RECORD, 'textarea[name="currentObservationText"]');
    await assertAboveKeyboard(session, ['textarea[name="currentObservationText"]']);
    await layout.check(session, "triage › observations opened from the record swiped to its end");
    mark("triage");

    await session.execute(OPEN_ROUTE, ["/surgery"]);
    await session.click(`${byTestId("patient-section-Pending")} ${byTestId("person-card")}`, { timeoutMs: 30_000 });
    await session.find(byTestId("observations-box"), { timeoutMs: 30_000 });
    await swipeUntil(session, SURGERY_BODY, () => session.execute(IN_WINDOW, [byTestId("observations-box")]), { what: "the observations" });
    await tapInSight(session, byTestId("observations-box"));
    await session.find(byTestId("observations-editor"));
    await assertShownInBox(session, SURGERY_BODY, byTestId("patient-details-panel"));
    await assertAboveKeyboard(session, [[byTestId("saved-observation"), "Paciente ansioso"]]);
    await layout.check(session, "surgery › observations opened from the triage swiped down");
    await tapInSight(session, byTestId("surgery-dialog-back"));
    await session.find(byTestId("medical-record-panel"));
    mark("surgery");

    await session.execute(OPEN_ROUTE, ["/home"]);
    await tapInSight(session, byTestId("side-menu-button"));
    // Swiped once it has slid in: until then a swipe reaches the page beneath it.
    await until(async () => (await session.execute(`return document.querySelector(arguments[0]).getBoundingClientRect().left`, [MENU])) === 0, {
      message: "the menu slid in",
    });
    assert.equal(await session.execute(IN_WINDOW, [LOGOUT]), false, "Sair lies below the window before the menu is swiped");
    await swipeUntil(session, MENU, () => session.execute(IN_WINDOW, [LOGOUT]), { what: "Sair" });
    await layout.check(session, "side menu › swiped down to Sair");
    await tapInSight(session, LOGOUT, "Sair");
    await session.waitForPath("/login");
    await session.find('input[name="username"]', { timeoutMs: 30_000 });
    mark("signed out");
    assert.deepEqual(backend.invalidRequests(), []);
  },
};
