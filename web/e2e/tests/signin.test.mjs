// Sign-in, face sign-in, first access, the language choice and the home screens in a real
// browser. Face tests run against Chromium's fake camera showing a framed face of a photo
// the face package ships; on a loaded machine each detection can take a second or more.
import { afterRenders, assert, eventually, waitForPath } from "../harness/expect.mjs";
import { dialogFooter, hiddenParts, overlap, pictureDrawing } from "../harness/layout.mjs";
import { closeDialog, dialogWith, errorTexts, field, menuCardTitles, signIn, texts, typeAtPace, TYPING_PACES } from "../harness/screen.mjs";
import { faceVideo } from "../harness/fakeCamera.mjs";
import { closeKeyboard, holdKey, tapKeys, typeInField, typeOnKeyboard } from "../harness/keyboardReach.mjs";
import { KIOSK_NAME, selfUserSeed, signedInUser } from "../harness/fixture.mjs";
import { openStockPage } from "../harness/stock.mjs";
import { STARTED_MARATHON } from "../harness/patients.mjs";
import { assertTouchArea, tapAt, watchBoxes, watchedBoxes } from "../harness/placement.mjs";

const FACE_TEST_TIMEOUT_MS = 300_000;
const FACE_WAIT = { timeoutMs: 240_000, intervalMs: 200 };
const BATCH_INSPECTION = "Inspeção em Lote";
const ENGLISH_SIGN_IN = "Sign in";

const kioskCopy = (backend, extra = {}) => ({ serverAddress: backend.url, name: KIOSK_NAME, profile: "CME", ...extra });

function authUserOf({ code = "CME", isFirstAccess = false } = {}) {
  return {
    id: 7,
    name: "Ana Souza",
    email: "ana@example.test",
    phone: null,
    photo: null,
    isFirstAccess,
    currentProfile: { code, name: code, alwaysConnected: false, modules: [{ name: "Home", path: "/home" }] },
  };
}

const signedIn = (root, options) => ({ data: { [root]: { accessToken: "token-xyz", user: authUserOf(options) } } });

const HOME_CARDS = {
  CME: ["Mutirão", "Inspecionar", "Equipamentos", "Arsenal"],
  ADMIN: ["Cadastro de Pacientes", "Triagem", "Cirurgias", "Mutirão"],
  SURGERY: ["Cadastro de Pacientes", "Triagem", "Cirurgias"],
};
const HOME_TYPES = {
  CME: ["NEW_PATIENTS", "AWAITING_SURGERY"],
  ADMIN: ["SURGERIES_DONE", "AWAITING_SURGERY"],
  SURGERY: ["SURGERIES_DONE", "AWAITING_SURGERY"],
};
const HOME_LABELS = {
  CME: ["Novos Pacientes", "Aguardando Cirurgia"],
  ADMIN: ["Cirurgias Realizadas", "Aguardando Cirurgia"],
  SURGERY: ["Cirurgias Realizadas", "Aguardando Cirurgia"],
};

function isDescriptor(value) {
  return Array.isArray(value) && value.length === 128 && value.every((n) => typeof n === "number" && Number.isFinite(n));
}

/** A signed-in user who has not yet taken their face photo. */
function firstAccessUser() {
  const user = signedInUser();
  user.user.isFirstAccess = true;
  return user;
}

export default [
  {
    name: "face photo instructions at 1280x800: the logo clear of the heading, the whole illustration and the text above the footer",
    async run({ launch }) {
      const user = firstAccessUser();
      const { page } = await launch({ authUser: user });
      await page.goto("/first-access/face-scan-instructions");
      const heading = page.getByTestId("face-scan-instructions");
      await heading.waitFor();
      const footer = dialogFooter(page);
      const picture = page.getByRole("img", { name: "Instruções" });
      await eventually(async () => (await pictureDrawing(picture)) !== "not loaded", { message: "the illustration loaded" });
      assert.equal(await overlap(page.getByRole("img", { name: "Logo" }), heading), false, "the logo clear of the heading");
      assert.equal(await pictureDrawing(picture), "whole");
      const drawn = await picture.boundingBox();
      assert.ok(drawn && drawn.height >= 200, `an illustration one can read: ${drawn?.width}x${drawn?.height}`);
      assert.deepEqual(await hiddenParts(page.getByRole("dialog").locator("p, img"), { above: footer }), [], "the texts and pictures");
    },
  },
  {
    name: "first access without a camera: the face scan ends in the camera's error and Sair leads back to the photo instructions",
    async run({ launch }) {
      const user = firstAccessUser();
      const { page } = await launch({ authUser: user });
      await page.goto("/first-access/face-scan-instructions");
      await page.getByTestId("face-scan-instructions").waitFor();
      await page.getByRole("button", { name: "Continuar" }).click();
      await waitForPath(page, "/first-access/face-scan");
      await page.getByTestId("face-oval").getByText("Não foi possível acessar a câmera.", { exact: true }).waitFor();
      await page.getByRole("button", { name: "Sair", exact: true }).click();
      await waitForPath(page, "/first-access/face-scan-instructions");
    },
  },
  {
    name: "password sign-in: required fields send nothing; a bad password shows the mapped text under both fields and sends the exact variables",
    async run({ launch, backend }) {
      const { page, pageErrors } = await launch({ localConfig: kioskCopy(backend) });
      const urls = [];
      page.on("request", (request) => urls.push(new URL(request.url()).pathname));
      backend.seed("TotemLogin", { errors: [{ message: "Invalid credentials", code: "UNAUTHENTICATED" }] });
      await page.goto("/login");
      await page.getByTestId("login-screen").waitFor();
      await page.getByTestId("login-submit").click();
      await eventually(async () => (await errorTexts(page)).length === 2, { message: "required messages" });
      assert.equal(backend.requests("TotemLogin").length, 0);

      await signIn(page, "ana.souza", "Wrong Pass 1");
      await eventually(async () => JSON.stringify(await errorTexts(page)) === JSON.stringify(["Credenciais inválidas", "Credenciais inválidas"]), {
        message: "the mapped message under both fields",
      });
      assert.deepEqual(await errorTexts(page), ["Credenciais inválidas", "Credenciais inválidas"]);
      const [sent] = backend.requests("TotemLogin");
      assert.deepEqual(sent.variables, { input: { username: "ana.souza", password: "Wrong Pass 1", profile: "CME" }, source: KIOSK_NAME });
      // The form stays filled, the page stays on "/login".
      assert.equal(await field(page, "username").inputValue(), "ana.souza");
      assert.equal(new URL(page.url()).pathname, "/login");

      // An answer without a user, a message without a catalogue text and a failure without an
      // answer all show the general text, and nothing is stored.
      for (const answer of [{ data: { totemLogin: null } }, { status: 500, body: "down" }]) {
        const before = backend.requests("TotemLogin").length;
        backend.seed("TotemLogin", answer);
        await tapAt(page, field(page, "password"));
        await tapKeys(page, ["Enter"]);
        await eventually(() => backend.requests("TotemLogin").length === before + 1, { message: "one more TotemLogin" });
        await eventually(
          async () => {
            const shown = await errorTexts(page);
            return shown.length > 0 && shown.every((text) => text === "Um erro ocorreu");
          },
          {
            message: `the unknown-error text for ${JSON.stringify(answer)}`,
          },
        );
        assert.equal(await page.evaluate(() => sessionStorage.getItem("authUser")), null);
        assert.equal(new URL(page.url()).pathname, "/login");
      }
      // The face models and TensorFlow.js never load with the login screen.
      assert.deepEqual(
        urls.filter((path) => /\/models\/|FaceCamera|FaceLogin|es6-/.test(path)),
        [],
      );
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "password sign-in: success loads /home in full with the profile's cards, or /first-access on a first access",
    async run({ launch, backend }) {
      for (const [isFirstAccess, landing] of [
        [false, "/home"],
        [true, "/first-access"],
      ]) {
        backend.reset();
        backend.seed("TotemLogin", signedIn("totemLogin", { isFirstAccess }));
        backend.seed("MiniDashboard", { data: { miniDashboard: { indicators: [5, 3] } } });
        const { page, pageErrors } = await launch({ localConfig: kioskCopy(backend) });
        await page.goto("/login");
        await signIn(page, "ana.souza", "right");
        await waitForPath(page, landing);
        const stored = JSON.parse(await page.evaluate(() => sessionStorage.getItem("authUser")));
        assert.equal(stored.accessToken, "token-xyz");
        if (landing === "/home") {
          await page.getByTestId("home-screen").waitFor();
          assert.deepEqual(await menuCardTitles(page), HOME_CARDS.CME);
          await eventually(async () => (await texts(page.getByTestId("mini-dashboard-value"))).join() === "5,3", { message: "counters" });
          // Full page loads: the blank start page, "/login", then the landing page.
          assert.equal(await page.evaluate(() => history.length), 3);
        } else {
          await page.getByTestId("first-access-screen").waitFor();
        }
        assert.deepEqual(pageErrors, []);
      }
    },
  },
  {
    name: "home: each profile shows its cards and sends MiniDashboard with its types; the surgery card opens its screen, an address without a screen leads to not-found",
    async run({ launch, backend }) {
      for (const code of ["CME", "ADMIN", "SURGERY"]) {
        backend.reset();
        backend.seed("MiniDashboard", { data: { miniDashboard: { indicators: [12, 4, 9] } } });
        const { page } = await launch({ authUser: signedInUser({ code }) });
        await page.goto("/home");
        await page.getByTestId("home-screen").waitFor();
        assert.deepEqual(await menuCardTitles(page), HOME_CARDS[code], code);
        await eventually(async () => (await texts(page.getByTestId("mini-dashboard-value"))).length === 3, { message: `${code} counters` });
        assert.deepEqual(
          backend.requests("MiniDashboard").map((r) => r.variables),
          [{ types: HOME_TYPES[code], source: KIOSK_NAME }],
        );
        // Three indicators: three tiles, the third without a label.
        assert.deepEqual(await texts(page.getByTestId("mini-dashboard-label")), [...HOME_LABELS[code], ""]);
        if (code === "SURGERY") {
          await page.locator('[data-testid="menu-card"]', { hasText: "Cirurgias" }).click();
          await waitForPath(page, "/surgery");
          await page.getByTestId("surgery-screen").waitFor();
          // Every card has its screen now; an address without one still leads to not-found.
          await page.goto("/no-such-screen");
          await page.getByTestId("not-found-page").waitFor();
        }
      }
      // A profile without a home menu: an empty page area, no request.
      backend.reset();
      const { page } = await launch({ authUser: signedInUser({ code: "OTHER" }) });
      await page.goto("/home");
      await page.getByTestId("layout-page").waitFor();
      await page.waitForTimeout(500);
      assert.equal(await page.getByTestId("home-screen").count(), 0);
      assert.equal(backend.requests("MiniDashboard").length, 0);
    },
  },
  {
    name: "home: the cards stay where they are first drawn while the marathon banner and the counters arrive late, so a tap on the first one opens its screen",
    async run({ launch, backend }) {
      backend.seed("CurrentSurgeryMarathon", { data: { currentSurgeryMarathon: STARTED_MARATHON }, delayMs: 1500 });
      backend.seed("MiniDashboard", { data: { miniDashboard: { indicators: [5, 3] } }, delayMs: 2500 });
      const { page } = await launch({ authUser: signedInUser({ code: "SURGERY" }) });
      await watchBoxes(page, "menu-card");
      await page.goto("/home");
      await page.locator('[data-testid="marathon-banner"][data-state="marathon:header:marathonInProgress"]').waitFor();
      await eventually(async () => (await texts(page.getByTestId("mini-dashboard-value"))).join() === "5,3", { message: "counters" });
      const [drawn, ...moves] = await watchedBoxes(page);
      assert.deepEqual(moves, [], `the cards as first drawn: ${drawn.boxes.join(" | ")}`);
      // A finger on the first card where it was drawn, after everything has arrived.
      const [x, y, width, height] = drawn.boxes[0].split(",").map(Number);
      await page.mouse.click(x + width / 2, y + height / 2);
      await waitForPath(page, "/patient/register");
    },
  },
  {
    name: "home: the inspection selection shows only the allowed cards and its leave button replaces the entry with /home",
    async run({ launch }) {
      const user = signedInUser({ code: "CME" });
      user.user.currentProfile.modules = [
        { name: "Home", path: "/home" },
        { name: "Full", path: "/inspection-full" },
        { name: "Batch", path: "/inspection-batch" },
      ];
      const { page } = await launch({ authUser: user });
      await page.goto("/home");
      await page.locator('[data-testid="menu-card"]', { hasText: "Inspecionar" }).click();
      await waitForPath(page, "/home/inspection-select-view");
      await page.getByTestId("selection-screen").waitFor();
      assert.deepEqual(await menuCardTitles(page), ["Inspeção Completa", BATCH_INSPECTION]);
      const length = await page.evaluate(() => history.length);
      await page.getByTestId("selection-leave").click();
      await waitForPath(page, "/home");
      assert.equal(await page.evaluate(() => history.length), length);
    },
  },
  {
    name: "home: a selection screen's back arrow goes one entry back, to the stock list shown before it, not home",
    async run(fixture) {
      const { page } = await openStockPage(fixture, "/stock-list/kits");
      await page.getByTestId("stock-add-button").waitFor();
      await page.goto("/home/register-select-view");
      await page.getByTestId("selection-screen").getByRole("button", { name: "Voltar" }).click();
      await waitForPath(page, "/stock-list/kits");
      await page.getByTestId("stock-add-button").waitFor();
    },
  },
  {
    name: "language: the document's language follows the one in use, at load and after choosing another",
    async run({ launch, backend }) {
      const { page } = await launch({ localConfig: kioskCopy(backend) });
      await page.goto("/login");
      await page.getByTestId("login-screen").waitFor();
      const documentLanguage = () => page.evaluate(() => document.documentElement.lang);
      assert.equal(await documentLanguage(), "pt");
      for (const language of ["es", "en", "pt"]) {
        await page.getByTestId("language-selector").click();
        await page.getByTestId(`language-${language}`).click();
        await eventually(async () => (await page.getByTestId("language-selector").innerText()).trim() === language.toUpperCase(), {
          message: `reloaded in ${language}`,
        });
        assert.equal(await documentLanguage(), language);
      }
    },
  },
  {
    name: "language: choosing English stores it and reloads the page in English; the language in use reloads too",
    async run({ launch, backend }) {
      const { page } = await launch({ localConfig: kioskCopy(backend) });
      await page.goto("/login");
      await page.getByTestId("login-screen").waitFor();
      assert.equal((await page.getByTestId("language-selector").innerText()).trim(), "PT");
      await page.getByTestId("language-selector").click();
      await page.getByTestId("language-en").click();
      await eventually(async () => (await page.getByTestId("language-selector").innerText()).trim() === "EN", { message: "reloaded in English" });
      assert.equal(await page.evaluate(() => localStorage.getItem("lang")), "en");
      assert.equal((await page.locator("h1").first().innerText()).trim(), ENGLISH_SIGN_IN);
      // The language already in use: stored and reloaded all the same.
      await page.evaluate(() => {
        window.__beforeReload = true;
        localStorage.removeItem("lang");
      });
      await page.getByTestId("language-selector").click();
      await page.getByTestId("language-en").click();
      await eventually(() => page.evaluate(() => window.__beforeReload === undefined && localStorage.getItem("lang") === "en"), { message: "reload" });
    },
  },
  {
    name: "face sign-in: FacialLogin carries 128 numbers and no photo; 21 failures open the redo dialog; a later success lands on /home",
    timeoutMs: FACE_TEST_TIMEOUT_MS,
    async run({ launch, backend }) {
      let failuresLeft = 21;
      backend.seed("FacialLogin", () => {
        if (failuresLeft > 0) {
          failuresLeft -= 1;
          return { errors: [{ message: "User not found", code: "NOT_FOUND" }] };
        }
        // The answer that signs in waits until the test has seen the face being checked.
        return answerHeld.then(() => signedIn("facialLogin"));
      });
      /** @type {(value?: unknown) => void} */
      let releaseAnswer = () => {};
      const answerHeld = new Promise((resolve) => (releaseAnswer = resolve));
      const { page, pageErrors } = await launch({ localConfig: kioskCopy(backend), camera: faceVideo("good") });
      /** @type {string[]} */
      const binaries = [];
      page.on("response", (response) => {
        if (new URL(response.url()).pathname.includes("tfjs-backend-wasm")) binaries.push(`${response.status()} ${response.url()}`);
      });
      await page.goto("/login");
      await page.getByTestId("face-login-button").click();
      await waitForPath(page, "/login/face-scan");
      await eventually(async () => (await page.getByText("Não conseguimos localizar nenhum usuário").count()) > 0, {
        ...FACE_WAIT,
        message: "the redo dialog",
      });
      // A software GL (SwiftShader here): the models run on WASM, from the page's own SIMD binary.
      const origin = new URL(page.url()).origin;
      assert.deepEqual(
        binaries.map((line) => line.replace(origin, "").replace(/-[\w-]{8}\.wasm$/, ".wasm")),
        ["200 /assets/tfjs-backend-wasm-simd.wasm"],
      );
      const sent = backend.requests("FacialLogin");
      assert.equal(sent.length, 21);
      for (const request of sent) {
        assert.deepEqual(Object.keys(request.variables.input).sort(), ["photoDescriptor", "profile"]);
        assert.ok(isDescriptor(request.variables.input.photoDescriptor), "128 numbers");
        assert.equal(request.variables.input.profile, "CME");
        assert.equal(request.variables.source, KIOSK_NAME);
      }
      // Requests never overlap: each was sent after the answer to the one before.
      await page.waitForTimeout(1500);
      assert.equal(backend.requests("FacialLogin").length, 21, "nothing is sent while the dialog is open");
      await page.getByRole("button", { name: "Tentar novamente" }).click();
      await eventually(() => backend.requests("FacialLogin").length === 22, { ...FACE_WAIT, message: "the request that signs in" });
      assert.equal(
        await page.getByTestId("face-instruction").getAttribute("data-key"),
        "auth:scanInstructions:holdStill",
        "hold still while the face is checked",
      );
      // The landing page's document is held a moment: until it comes, the face screen stays and its
      // camera keeps seeing the face that has just signed in.
      /** @type {(value?: unknown) => void} */
      let releaseLanding = () => {};
      const landingHeld = new Promise((resolve) => (releaseLanding = resolve));
      /** @type {(value?: unknown) => void} */
      let landingAsked = () => {};
      const landingRequested = new Promise((resolve) => (landingAsked = resolve));
      await page.route(
        (url) => url.pathname === "/home",
        async (route) => {
          landingAsked();
          await landingHeld;
          await route.continue();
        },
      );
      releaseAnswer();
      await landingRequested;
      await page.waitForTimeout(1500);
      assert.equal(backend.requests("FacialLogin").length, 22, "nothing more is sent once a face has signed in");
      releaseLanding();
      await waitForPath(page, "/home", FACE_WAIT.timeoutMs);
      await page.getByTestId("home-screen").waitFor();
      assert.equal(backend.requests("FacialLogin").length, 22);
      const stored = JSON.parse(await page.evaluate(() => sessionStorage.getItem("authUser")));
      assert.equal(stored.accessToken, "token-xyz");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "face sign-in: a face too far from the camera asks to come closer and sends nothing; opened again, the screen loads no model twice",
    timeoutMs: FACE_TEST_TIMEOUT_MS,
    async run({ launch, backend }) {
      const { page } = await launch({ localConfig: kioskCopy(backend), camera: faceVideo("tooFar") });
      /** @type {string[]} */
      const modelFiles = [];
      page.on("response", (response) => {
        const { pathname } = new URL(response.url());
        if (pathname.startsWith("/models/")) modelFiles.push(pathname);
      });
      const tooFarShown = () =>
        eventually(async () => (await page.getByTestId("face-instruction").getAttribute("data-key")) === "auth:scanInstructions:tooFar", {
          ...FACE_WAIT,
          message: "the too-far instruction",
        });
      await page.goto("/login/face-scan");
      await tooFarShown();
      await page.waitForTimeout(2000);
      assert.equal(backend.requests("FacialLogin").length, 0);
      assert.equal(await page.getByTestId("face-oval").getAttribute("data-state"), "detecting");
      // Back to the sign-in screen and into the face screen again, in the same page.
      await page.getByRole("button", { name: "Sair" }).click();
      await waitForPath(page, "/login");
      await page.getByTestId("face-login-button").click();
      await waitForPath(page, "/login/face-scan");
      await tooFarShown();
      assert.deepEqual(
        [...modelFiles].sort(),
        [
          "/models/face_landmark_68_model-shard1",
          "/models/face_landmark_68_model-weights_manifest.json",
          "/models/face_recognition_model-shard1",
          "/models/face_recognition_model-shard2",
          "/models/face_recognition_model-weights_manifest.json",
          "/models/tiny_face_detector_model-shard1",
          "/models/tiny_face_detector_model-weights_manifest.json",
        ],
        "each model file once",
      );
    },
  },
  {
    name: "first access: masks and messages, the count-down, then SelfUpdateUser with the kept values and the photo",
    timeoutMs: FACE_TEST_TIMEOUT_MS,
    async run({ launch, backend }) {
      const user = firstAccessUser();
      // The first answer holds no user (nothing saved); the second saves.
      let answers = 0;
      backend.seed("SelfUpdateUser", () =>
        answers++ === 0
          ? { data: { selfUpdateUser: null } }
          : { data: { selfUpdateUser: { name: "Ana Souza", email: "nova@example.test", phone: "(11) 9 8765-4321", photo: "/photos/7.webp" } } },
      );
      const { page, pageErrors } = await launch({ authUser: user, camera: faceVideo("good") });
      await page.clock.install();
      await page.goto("/first-access");
      await page.getByTestId("first-access-screen").waitFor();
      assert.equal(await field(page, "email").inputValue(), "ana@example.test");
      for (const [name, typed] of [
        ["email", "nova@example.test"],
        ["phone", "11987654321"],
        ["password", "segredo1"],
        ["confirmPassword", "segredo2"],
      ])
        await typeInField(page, field(page, name), typed, { clear: true });
      // The open keyboard lies over the footer: a person closes it to reach Continuar.
      await closeKeyboard(page);
      await page.getByRole("button", { name: "Continuar" }).click();
      await eventually(async () => (await errorTexts(page)).join("|") === "As senhas não conferem", {
        message: "the password message under the confirmation",
      });
      // Eleven digits show and are kept in the mask's form.
      assert.equal(await field(page, "phone").inputValue(), "(11) 9 8765-4321");
      await typeInField(page, field(page, "confirmPassword"), "segredo1", { clear: true, close: true });
      await page.getByRole("button", { name: "Continuar" }).click();
      await waitForPath(page, "/first-access/face-scan-instructions");
      await page.getByTestId("face-scan-instructions").waitFor();

      // From here the clock stands still: the camera may not detect before the count-down ends.
      await page.clock.pauseAt(Date.now() + 60_000);
      await page.getByRole("button", { name: "Continuar" }).click();
      await waitForPath(page, "/first-access/face-scan");
      await page.getByTestId("photo-countdown-seconds").waitFor();
      assert.equal(await page.getByTestId("photo-countdown-seconds").innerText(), "3");
      await page.getByTestId("face-oval").waitFor();
      await eventually(async () => (await page.getByTestId("face-oval").getAttribute("data-state")) !== "waiting", {
        ...FACE_WAIT,
        message: "the video plays",
      });
      await page.clock.runFor(1000);
      assert.equal(await page.getByTestId("photo-countdown-seconds").innerText(), "2");
      assert.equal(await page.getByTestId("face-instruction").count(), 0, "no detection during the count-down");
      await page.clock.runFor(2000);
      await page.clock.resume();
      await eventually(async () => (await page.getByTestId("first-access-face-scan").getAttribute("data-state")) === "taken", {
        ...FACE_WAIT,
        message: "the photo",
      });
      await page.getByTestId("face-snapshot").waitFor();
      assert.equal(backend.requests("SelfUpdateUser").length, 0);
      await page.getByRole("button", { name: "Finalizar" }).click();
      await page.getByText("Por gentileza, refaça sua foto.").first().waitFor();
      assert.equal(await page.getByText("Cadastro Concluído").count(), 0);
      assert.equal(JSON.parse(await page.evaluate(() => sessionStorage.getItem("authUser"))).user.email, "ana@example.test", "nothing stored");
      await closeDialog(dialogWith(page, "Por gentileza, refaça sua foto."));
      await page.getByRole("button", { name: "Finalizar" }).click();
      await page.getByText("Cadastro Concluído").waitFor();
      const [, sent] = backend.requests("SelfUpdateUser");
      const { photo, photoDescriptor, ...rest } = sent.variables.input;
      assert.deepEqual(rest, { email: "nova@example.test", phone: "(11) 9 8765-4321", password: "segredo1" });
      assert.match(photo, /^data:image\/webp;base64,/);
      assert.ok(isDescriptor(photoDescriptor));
      const stored = JSON.parse(await page.evaluate(() => sessionStorage.getItem("authUser")));
      assert.equal(stored.user.email, "nova@example.test");
      assert.equal(stored.user.photo, "/photos/7.webp");
      assert.equal("photoDescriptor" in stored.user, false, "no descriptor in session storage");
      await page.getByRole("button", { name: "OK" }).click();
      await waitForPath(page, "/home");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "own profile photo: a snapshot that failed sends nothing and shows the failure",
    timeoutMs: FACE_TEST_TIMEOUT_MS,
    async run({ launch, backend }) {
      backend.seed("SelfUser", selfUserSeed({ phone: null }));
      const { page } = await launch({ authUser: signedInUser(), camera: faceVideo("good") });
      // The camera's picture cannot be turned into an image: every snapshot comes back empty.
      await page.addInitScript(() => {
        HTMLCanvasElement.prototype.toDataURL = () => {
          throw new Error("snapshot refused");
        };
      });
      await page.goto("/user-profile");
      await page.getByTestId("replace-photo").click();
      await page.getByTestId("photo-take").click();
      await eventually(async () => (await page.getByTestId("profile-photo-dialog").getAttribute("data-state")) === "taken", {
        ...FACE_WAIT,
        message: "the photo",
      });
      await page.getByTestId("photo-finish").click();
      await page.getByText("Erro ao substituir foto. Tente novamente.").first().waitFor();
      assert.equal(backend.requests("SelfUpdateUserPhoto").length, 0);
    },
  },
  {
    name: "first access: Escape, from a keyboard plugged in, keeps the form and the session; the leave button signs out",
    async run({ launch }) {
      const user = firstAccessUser();
      const { page } = await launch({ authUser: user });
      await page.goto("/first-access");
      await page.getByTestId("first-access-screen").waitFor();
      // The plugged-in keyboard's own Escape is what this test is about, not a key a person taps.
      await page.keyboard.press("Escape");
      await afterRenders(page);
      assert.equal(await page.getByTestId("first-access-screen").count(), 1, "the form stays");
      assert.equal(new URL(page.url()).pathname, "/first-access");
      assert.notEqual(await page.evaluate(() => sessionStorage.getItem("authUser")), null, "still signed in");
      await page.getByRole("button", { name: "Sair" }).click();
      await waitForPath(page, "/login");
      assert.equal(await page.evaluate(() => sessionStorage.getItem("authUser")), null);
    },
  },
  {
    name: "own profile: the phone keeps every key in order at a typist's pace: 0 ms and 5 ms apart, on a busy page, queued behind a long task",
    async run({ launch, backend }) {
      backend.seed("SelfUser", selfUserSeed({ phone: null }));
      backend.seed("SelfUpdateUserProfile", { data: { selfUpdateUserProfile: { name: "Ana Souza", email: "ana@example.test", phone: "(21) 9 1111-2222" } } });
      const { page, pageErrors } = await launch({ authUser: signedInUser() });
      await page.goto("/user-profile");
      await page.getByTestId("user-profile-screen").waitFor();
      const phone = field(page, "phone");
      const typed = [];
      for (const pace of TYPING_PACES) {
        await typeAtPace(phone, "21911112222", pace, { clear: true });
        typed.push([pace, await phone.inputValue()]);
      }
      assert.deepEqual(
        typed,
        TYPING_PACES.map((pace) => [pace, "(21) 9 1111-2222"]),
        `typed at each pace: ${JSON.stringify(typed)}`,
      );
      await tapAt(page, field(page, "name"));
      await tapKeys(page, ["Enter"]);
      await page.getByText("Dados atualizados com sucesso!").first().waitFor();
      assert.equal(backend.requests("SelfUpdateUserProfile")[0].variables.input.phone, "(21) 9 1111-2222");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "own profile: start values from SelfUser, the name stops at 25 characters on the keys, the update shows the new name in the header at once",
    async run({ launch, backend }) {
      backend.seed("SelfUser", selfUserSeed());
      backend.seed("SelfUpdateUserProfile", { data: { selfUpdateUserProfile: { name: "Ana Lima", email: "ana@example.test", phone: "(11) 9 1111-2222" } } });
      const { page, pageErrors } = await launch({ authUser: signedInUser() });
      await page.goto("/user-profile");
      await page.getByTestId("user-profile-screen").waitFor();
      assert.equal(await field(page, "username").inputValue(), "ana.souza");
      assert.equal(await field(page, "username").isDisabled(), true);
      // An empty name is refused; one stops at 25 characters as its keys are tapped, and the form holds what the field shows.
      const name = field(page, "name");
      await typeInField(page, name, "", { clear: true });
      await tapKeys(page, ["Enter"]);
      await page.getByText("Campo obrigatório").waitFor();
      await typeOnKeyboard(page, "abcdefghijklmnopqrstuvwxyz");
      assert.equal(await name.inputValue(), "abcdefghijklmnopqrstuvwxy");
      await tapKeys(page, ["Enter"]);
      await page.getByText("Dados atualizados com sucesso!").first().waitFor();
      assert.deepEqual(backend.requests("SelfUpdateUserProfile")[0].variables.input, {
        name: "abcdefghijklmnopqrstuvwxy",
        email: "ana@example.test",
        phone: "(11) 9 1111-2222",
      });
      await eventually(async () => (await page.getByTestId("header-user-info").innerText()).includes("Ana Lima"), { message: "new name in the header" });
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "own profile: a letter key held down types its letter once, however long the finger stays",
    async run({ launch, backend }) {
      backend.seed("SelfUser", selfUserSeed());
      const { page, pageErrors } = await launch({ authUser: signedInUser() });
      await page.clock.install();
      await page.goto("/user-profile");
      await page.getByTestId("user-profile-screen").waitFor();
      const name = field(page, "name");
      await typeInField(page, name, "a", { clear: true });
      await holdKey(page, "b", 800);
      await typeOnKeyboard(page, "c");
      assert.equal(await name.inputValue(), "abc");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "the language menu's three choices are each pressed over a finger's area",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto("/login");
      await tapAt(page, page.getByTestId("language-selector"));
      const choices = page.getByTestId("language-menu").getByRole("menuitemradio");
      await eventually(async () => (await choices.count()) === 3, { message: "the menu's three languages" });
      await assertTouchArea(choices, "the language menu's choices");
    },
  },
];
