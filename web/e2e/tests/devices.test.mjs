// Device services in a real browser: scale states from scripted bridge answers, photos from
// Chromium's fake camera, codes typed as a scanner types them, and the configuration screen.
// Pieces no product screen mounts yet are mounted by the devices test page (e2e/devices-page).
import { assert, assertSettled, eventually } from "../harness/expect.mjs";
import { differenceFromSeen, imageSizes, scriptedScale, takePhoto, typeCode } from "../harness/devices.mjs";
import { faceVideo } from "../harness/fakeCamera.mjs";
import { hiddenParts } from "../harness/layout.mjs";
import { exactText } from "../harness/screen.mjs";
import { unreachableFooterButtons } from "../harness/stepper.mjs";
import { signedInUser } from "../harness/fixture.mjs";
import { isFocused } from "../harness/screen.mjs";
import { testPageSite } from "../harness/testPages.mjs";
import { holdClock } from "../harness/clock.mjs";
import { typeOnKeyboard } from "../harness/keyboardReach.mjs";
import { tapAt } from "../harness/placement.mjs";

const { at } = await testPageSite("devices-page");

const scaleState = async (page) => JSON.parse((await page.getByTestId("scale-state").getAttribute("data-state")) ?? "{}");
const scaleEvents = async (page) => (await page.getByTestId("scale-events").innerText()).split(",").filter(Boolean);
const dialog = (page) => page.getByRole("dialog");

async function openScalePage(launch, path, scale) {
  const opened = await launch({ authUser: signedInUser(), answers: scale.answers });
  await opened.page.goto(at(path));
  return opened;
}

const material = (barcode, extra = {}) => ({
  id: 1,
  name: `Material ${barcode}`,
  barcode,
  photo: null,
  materialType: { id: 1, code: "KIT", name: "Kit" },
  ...extra,
});
const refusal = (code, data = {}) => ({ errors: [{ message: code, code, exceptionId: `ex-${code}`, data }] });
const lookups = (backend) => backend.requests("Material").map((r) => r.variables.barcode);
const codesRead = async (page) => (await page.getByTestId("codes-read").innerText()).split(",").filter(Boolean);

/** @param {any} launch @param {string} [query] @param {{ beforeOpen?: (page: import("playwright-core").Page) => Promise<unknown> }} [options] */
async function openCodeReading(launch, query = "", { beforeOpen = async () => {} } = {}) {
  const opened = await launch({ authUser: signedInUser() });
  await beforeOpen(opened.page);
  await opened.page.goto(at(`/__devices/codes${query}`));
  await opened.page.getByTestId("qr-read-step").waitFor();
  return opened;
}

export default [
  {
    name: "manual labels: with 31 names, the suggestions never lie over the keys; four letters tapped within 300 ms send one ManualLabelNames request whose search holds all four",
    async run({ launch, backend }) {
      const names = Array.from({ length: 31 }, (_, index) => ({ id: index + 1, name: `Pinça ${String(index + 1).padStart(2, "0")}` }));
      backend.seed("ManualLabelNames", { data: { manualLabelNames: names } });
      const user = signedInUser();
      user.user.currentProfile.modules.push({ name: "Etiqueta", path: "/manual-label" });
      const { page, pageErrors } = await launch({ authUser: user });
      await page.goto("/manual-label");
      const name = page.locator('input[name="name"]');
      await tapAt(page, name);
      await page.getByText("Pinça 01", { exact: true }).waitFor();
      const searches = () => backend.requests("ManualLabelNames").map((r) => r.variables.search);
      await eventually(() => searches().length > 0, { message: "the first ManualLabelNames request" });
      const before = searches().length;
      // Each key is tapped where it is drawn only when it, not a suggestion, lies there.
      const resume = await holdClock(page);
      await typeOnKeyboard(page, "tyop");
      await page.clock.runFor(300);
      await resume();
      await eventually(() => searches().length > before, { message: "the search request" });
      assert.deepEqual(searches().slice(before), ["tyop"]);
      assert.equal(await name.inputValue(), "tyop");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "scale: a zero reading passes the sensor check without a dialog",
    async run({ launch }) {
      const scale = scriptedScale({ readings: [0] });
      const { page, bridge, pageErrors } = await openScalePage(launch, "/__devices/sensor-check", scale);
      await eventually(async () => (await scaleEvents(page)).includes("weight:0"), { message: "the zero reading" });
      assert.deepEqual(
        bridge.calls.filter((c) => c.cmd !== "read_totem_config" && !c.cmd.startsWith("plugin:")).map((c) => [c.cmd, c.args]),
        [
          ["is_scale_port_available", {}],
          ["get_scale_weight", { checkRemoved: false }],
        ],
      );
      assert.equal(await dialog(page).count(), 0);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "scale: a load on the sensor asks for a tare, turns green after it and reads again on OK",
    async run({ launch }) {
      const scale = scriptedScale({ readings: [1.2, 0], tare: 0 });
      const { page } = await openScalePage(launch, "/__devices/sensor-check", scale);
      await dialog(page).getByText("Sensor com inconsistência").waitFor();
      await dialog(page).getByText("remover").waitFor();
      assert.equal(await dialog(page).locator("b").first().innerText(), "remover", "the warning's bold tags are bold");
      assert.equal(await page.getByTestId("scale-arrows").getAttribute("data-direction"), "up");
      await dialog(page).getByRole("button", { name: "Tarar" }).click();
      await dialog(page).getByText("Bom Trabalho").waitFor();
      await dialog(page).getByText("Seu sensor foi configurado com sucesso").waitFor();
      assert.equal(scale.state.tareCalls, 1);
      await dialog(page).getByRole("button", { name: "OK" }).click();
      await eventually(async () => (await scaleEvents(page)).join() === "weight:1.2,tare,weight:0", { message: "the second reading" });
      await dialog(page).waitFor({ state: "detached" });
    },
  },
  {
    name: "scale: a negative reading needs a tare and is not reported as a weight",
    async run({ launch }) {
      const scale = scriptedScale({ readings: [-0.3] });
      const { page } = await openScalePage(launch, "/__devices/weighing", scale);
      await dialog(page).getByRole("button", { name: "Tarar" }).waitFor();
      const state = await scaleState(page);
      assert.equal(state.needToTare, true);
      assert.equal(state.needToPlaceOnScale, false);
      assert.deepEqual(await scaleEvents(page), []);
    },
  },
  {
    name: "scale: a closed port still gets its reading; a failed reading opens the connection error, whose button reloads",
    async run({ launch }) {
      const scale = scriptedScale({ port: { value: false }, readings: [{ error: "Failed to open port: busy" }, 0.8] });
      const { page, bridge } = await openScalePage(launch, "/__devices/weighing", scale);
      await dialog(page).getByText("Erro no sensor").waitFor();
      assert.equal(await page.getByText("busy").count(), 0, "the native text is not shown");
      assert.equal(bridge.callsOf("get_scale_weight").length, 1);
      await dialog(page).getByRole("button", { name: "OK" }).click();
      await eventually(() => bridge.callsOf("is_scale_port_available").length === 2, { message: "the page reloaded and probed again" });
      await eventually(async () => (await scaleEvents(page)).includes("weight:0.8"), { message: "the reading after the reload" });
    },
  },
  {
    name: "scale: the removal watch detects the load taken off, and a slow answer never overlaps the next poll",
    async run({ launch }) {
      // Each removal answer waits for the test, however long the machine makes the clock's steps.
      /** @type {() => void} */
      let answer = () => {};
      const scale = scriptedScale({
        readings: [2.4],
        removalReadings: [2.5, 2.5, -2.3],
        removalDelayMs: () => new Promise((resolve) => (answer = () => resolve(undefined))),
      });
      const { page, context } = await launch({ authUser: signedInUser(), answers: scale.answers });
      await page.clock.install();
      await page.goto(at("/__devices/weighing?remove=1&precision=0.2"));
      await eventually(async () => (await scaleEvents(page)).includes("weight:2.4"), { message: "the weight" });
      const polls = () => scale.state.weightCalls.filter((args) => args.checkRemoved).length;
      for (let poll = 1; poll <= 3; poll += 1) {
        await page.clock.runFor(1500);
        await eventually(() => polls() === poll, { message: `poll ${poll} sent` });
        // While the answer is on its way, time runs on: no other poll may start.
        await page.clock.runFor(4500);
        assert.equal(polls(), poll, "no poll while the previous one is unanswered");
        answer();
        await eventually(() => scale.state.inFlight === 0, { message: `poll ${poll} answered` });
      }
      await eventually(async () => (await scaleEvents(page)).includes("finished"), { message: "the removal" });
      const state = await scaleState(page);
      assert.equal(state.isWeightFinished, true);
      assert.equal(state.needToTare, false);
      assert.equal(scale.state.maxInFlight, 1);
      await page.clock.runFor(6000);
      assert.equal(polls(), 3, "the watch stops after the removal");
      await context.close();
    },
  },
  {
    name: "scale: a removal poll that ends away from zero and minus the load asks for a tare",
    async run({ launch }) {
      const scale = scriptedScale({ readings: [2.4], removalReadings: [1.0] });
      const { page } = await launch({ authUser: signedInUser(), answers: scale.answers });
      await page.clock.install();
      await page.goto(at("/__devices/weighing?remove=1&precision=0.2"));
      await eventually(async () => (await scaleEvents(page)).includes("weight:2.4"), { message: "the weight" });
      await page.clock.runFor(1500);
      await dialog(page).getByRole("button", { name: "Tarar" }).waitFor();
      const state = await scaleState(page);
      assert.equal(state.isWeightFinished, false);
      assert.equal(state.needToTare, true);
      assert.ok(!(await scaleEvents(page)).includes("finished"));
    },
  },
  // 2.4 weighed at a precision of 0.2: the load stays on from 2.2 to 2.6, is taken off from -0.2
  // to 0.2 and from -2.6 to -2.2; a reading just past an edge asks for a tare. The edges are
  // where decimals are not exact (2.4 − 0.2 is 2.1999…).
  ...[
    { readings: [2.6, 2.2, 2.7], outcome: "tare", edge: "2.6 and 2.2 keep the load on; 2.7, just above it" },
    { readings: [2.1], outcome: "tare", edge: "2.1, just below the load" },
    { readings: [0.3], outcome: "tare", edge: "0.3, just above zero" },
    { readings: [-2.7], outcome: "tare", edge: "-2.7, just below minus the load" },
    { readings: [0.2], outcome: "removed", edge: "0.2, zero's upper end" },
    { readings: [-2.6], outcome: "removed", edge: "-2.6, minus the load's lower end" },
  ].map(({ readings, outcome, edge }) => ({
    name: `scale: removal of 2.4 at a precision of 0.2, ${edge}: ${outcome === "tare" ? "asks for a tare" : "the load is taken off"}`,
    async run({ launch }) {
      const scale = scriptedScale({ readings: [2.4], removalReadings: readings });
      const { page } = await launch({ authUser: signedInUser(), answers: scale.answers });
      await page.clock.install();
      await page.goto(at("/__devices/weighing?remove=1&precision=0.2"));
      await eventually(async () => (await scaleEvents(page)).includes("weight:2.4"), { message: "the weight" });
      const polls = () => scale.state.weightCalls.filter((args) => args.checkRemoved).length;
      for (let poll = 1; poll <= readings.length; poll += 1) {
        await page.clock.runFor(1500);
        await eventually(() => polls() === poll && scale.state.inFlight === 0, { message: `poll ${poll} answered` });
      }
      const judged = async () => {
        const { needToTare, isWeightFinished } = await scaleState(page);
        return { needToTare, isWeightFinished };
      };
      const removed = outcome === "removed";
      await assertSettled(judged, { needToTare: !removed, isWeightFinished: removed }, `after ${readings.join(", ")}`);
      await page.clock.runFor(3000);
      assert.equal(polls(), readings.length, "the watch ends at the last reading");
      assert.equal((await scaleEvents(page)).includes("finished"), removed);
    },
  })),
  {
    name: "scale: a non-zero reading faster than the minimum interval is held back; zero is not",
    async run({ launch }) {
      const scale = scriptedScale({ readings: [2.4, 0] });
      const { page } = await launch({ authUser: signedInUser(), answers: scale.answers });
      await page.clock.install();
      await page.goto(at("/__devices/weighing?minInterval=20000"));
      await eventually(() => scale.state.weightCalls.length === 1 && scale.state.inFlight === 0, { message: "the first reading answered" });
      await page.clock.runFor(10000);
      assert.deepEqual(await scaleEvents(page), [], "held back before the minimum interval");
      await page.clock.runFor(10100);
      await eventually(async () => (await scaleEvents(page)).join() === "weight:2.4", { message: "the reading after the interval" });
      await page.getByTestId("read-weight").click();
      await eventually(async () => (await scaleEvents(page)).join() === "weight:2.4,weight:0", { message: "zero at once" });
      assert.equal((await scaleState(page)).needToPlaceOnScale, true);
    },
  },
  {
    name: "photo: the fake camera's picture goes through countdown and crop into a PNG; at 1280x800 the crop box keeps 4:3 inside the dialog, and the first crop is the square seen, 680 by 680",
    timeoutMs: 90_000,
    async run({ launch }) {
      const { page, pageErrors } = await launch({ authUser: signedInUser(), camera: faceVideo("good") });
      assert.deepEqual(page.viewportSize(), { width: 1280, height: 800 });
      await page.goto(at("/__devices/photo"));
      await page.getByText("Fotografia do Item").waitFor();
      const seen = await takePhoto(page);
      await page.getByTestId("camera-result").waitFor();
      const { frame, cropBox, zoomTop } = seen;
      assert.ok(Math.abs(frame.width * 3 - frame.height * 4) <= 4, `a 4:3 crop box: ${frame.width}x${frame.height}`);
      assert.ok(frame.y + frame.height <= zoomTop, `the crop box ends above the zoom slider: ${frame.y + frame.height} > ${zoomTop}`);
      assert.ok(Math.abs(cropBox.width - cropBox.height) <= 1, `a square first crop: ${cropBox.width}x${cropBox.height}`);
      const photos = JSON.parse(await page.getByTestId("photo-value").getAttribute("data-photos"));
      assert.equal(photos.length, 1);
      const [size] = await imageSizes(page, photos);
      assert.ok(size.png, "a PNG data URL");
      assert.deepEqual([size.width, size.height], [680, 680], "the square enlarged to fit 910 by 680");
      const difference = await differenceFromSeen(page, photos[0], seen);
      assert.ok(difference < 6, `the photo is the region the crop box showed (mean difference ${difference.toFixed(1)})`);
      assert.equal(await page.getByTestId("stepper-prev").innerText(), "Refazer");
      await page.getByTestId("stepper-prev").click();
      await page.locator('[data-testid="camera-frame"][data-state="live"]').waitFor();
      assert.equal(JSON.parse(await page.getByTestId("photo-value").getAttribute("data-photos")).length, 0);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "photo at 1280x800: the live frame and then the photo to check show whole at 4:3 above the footer, the photograph button in reach",
    timeoutMs: 90_000,
    async run({ launch }) {
      const { page } = await launch({ authUser: signedInUser(), camera: faceVideo("good") });
      await page.goto(at("/__devices/photo"));
      const footer = page.getByTestId("stepper-footer");
      const live = page.locator('[data-testid="camera-frame"][data-state="live"]');
      await live.waitFor({ timeout: 60_000 });
      assert.deepEqual(await hiddenParts(live, { above: footer }), [], "the live frame");
      const box = await live.boundingBox();
      assert.ok(box && Math.abs(box.width * 3 - box.height * 4) <= 4, `a 4:3 frame: ${box?.width}x${box?.height}`);
      assert.deepEqual(await unreachableFooterButtons(page), [], "the photograph button");
      await takePhoto(page);
      const result = page.getByTestId("camera-result");
      await result.waitFor();
      assert.deepEqual(await hiddenParts(result, { above: footer }), [], "the photo to check");
    },
  },
  {
    name: "photo: a camera that cannot be opened shows the camera error instead of a spinner, with its console line",
    async run({ launch }) {
      // The test browser without a camera: the camera cannot be opened.
      const { page } = await launch({ authUser: signedInUser() });
      /** @type {string[]} */
      const consoleLines = [];
      page.on("console", (message) => consoleLines.push(message.text()));
      await page.goto(at("/__devices/photo"));
      await page.getByText("Fotografia do Item").waitFor();
      await page.getByTestId("camera-error").getByText("Não foi possível acessar a câmera.").waitFor();
      assert.equal(await page.getByTestId("camera-frame").count(), 0, "no spinning frame");
      assert.ok(
        consoleLines.some((line) => line.startsWith("Error starting camera: ")),
        `the console line (logged: ${consoleLines.join(" | ")})`,
      );
      assert.equal(await page.getByTestId("stepper-next").isDisabled(), true, "nothing to photograph");
    },
  },
  {
    name: "photo: a multi-photo step keeps at most three and deleting one lets another be taken",
    timeoutMs: 120_000,
    async run({ launch }) {
      const { page } = await launch({ authUser: signedInUser(), camera: faceVideo("good") });
      await page.goto(at("/__devices/photo?multi=1"));
      await takePhoto(page);
      const photograph = page.getByTestId("photo-step-photograph");
      await takePhoto(page, { photographButton: photograph });
      await takePhoto(page, { photographButton: photograph });
      await eventually(async () => (await page.getByTestId("image-card").count()) === 3, { message: "three cards" });
      await page.locator('[data-testid="camera-frame"][data-state="live"]').waitFor();
      assert.equal(await photograph.isDisabled(), true, "no fourth photo");
      assert.equal(await page.getByTestId("stepper-prev").isDisabled(), true);
      await page.getByTestId("image-card-delete").first().click();
      await eventually(async () => (await page.getByTestId("image-card").count()) === 2, { message: "two cards" });
      await eventually(async () => !(await photograph.isDisabled()), { message: "photograph enabled again" });
      const photos = JSON.parse(await page.getByTestId("photo-value").getAttribute("data-photos"));
      const sizes = await imageSizes(page, photos);
      assert.ok(sizes.every((s) => s.png && s.width <= 910 && s.height <= 680));
      await page.getByTestId("stepper-next").click();
      await page.getByTestId("photo-done").waitFor();
    },
  },
  {
    name: "codes: a scanned code is looked up upper-cased; a second code while the first is held is lost; the next goes through",
    // Each key is a call to the browser: on a loaded machine typing the codes alone takes most of a minute.
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      // The first code's answer waits until the second code is typed: a loaded machine could take
      // longer to type it than any fixed delay, and the reader would then take its last keys.
      /** @type {() => void} */
      let answerFirst = () => {};
      const firstHeld = new Promise((resolve) => (answerFirst = () => resolve(undefined)));
      backend.seed("Material", async ({ variables }) => {
        if (variables.barcode === "KIT-1") await firstHeld;
        return { data: { material: material(variables.barcode) } };
      });
      const { page } = await openCodeReading(launch);
      await page.getByTestId("plain-field").click();
      await typeCode(page, "typed-into-a-field");
      await page.evaluate(() => /** @type {HTMLElement | null} */ (document.activeElement)?.blur());
      assert.equal(await page.getByTestId("plain-field").inputValue(), "typed-into-a-field");
      await typeCode(page, "kit-1");
      await eventually(() => lookups(backend).length === 1, { message: "the look-up" });
      await typeCode(page, "kit-2");
      answerFirst();
      await eventually(async () => (await codesRead(page)).join() === "KIT-1", { message: "the first code handed on" });
      await typeCode(page, "kit-3");
      await eventually(async () => (await codesRead(page)).join() === "KIT-1,KIT-3", { message: "the third code" });
      assert.deepEqual(lookups(backend), ["KIT-1", "KIT-3"]);
      const [first] = backend.requests("Material");
      assert.notEqual(first.variables.allowRestrictedTypes, true);
    },
  },
  {
    name: "codes: a check box or a switch that holds the focus keeps the scanner's keys from the reader, as a text field does",
    async run({ launch, backend }) {
      backend.seed("Material", ({ variables }) => ({ data: { material: material(variables.barcode) } }));
      const { page } = await openCodeReading(launch);
      const checkbox = page.getByTestId("plain-checkbox");
      const toggle = page.getByTestId("plain-switch");
      for (const [control, code] of [
        [checkbox, "kit-1"],
        [toggle, "kit-2"],
      ]) {
        await control.click();
        const input = control.locator("input");
        assert.equal(await isFocused(input), true, "the control holds the focus");
        await typeCode(page, code);
        assert.equal(await input.isChecked(), true, "ticked, and the code's keys did not untick it");
      }
      await page.evaluate(() => /** @type {HTMLElement | null} */ (document.activeElement)?.blur());
      await typeCode(page, "kit-3");
      await eventually(async () => (await codesRead(page)).includes("KIT-3"), { message: "the code typed outside any field" });
      assert.deepEqual(await codesRead(page), ["KIT-3"], "only the code typed outside the controls");
      assert.deepEqual(lookups(backend), ["KIT-3"]);
    },
  },
  {
    name: "codes: keys that wait behind a busy page still join the code; a real pause ends it",
    async run({ launch, backend }) {
      backend.seed("Material", ({ variables }) => ({ data: { material: material(variables.barcode) } }));
      const { page } = await openCodeReading(launch, "", { beforeOpen: (page) => page.clock.install() });
      await page.clock.pauseAt(Date.now() + 60_000);
      // The page is busy past the end-of-code moment: its timer runs only after the jump, late,
      // while the rest of the code is still on its way.
      await page.keyboard.type("k");
      await page.clock.fastForward(700);
      await page.keyboard.type("it-7");
      await page.keyboard.press("Enter");
      await eventually(() => lookups(backend).length === 1, { message: "the look-up" });
      assert.deepEqual(lookups(backend), ["KIT-7"]);
      await eventually(async () => (await codesRead(page)).join() === "KIT-7", { message: "the code handed on" });

      // A scanner that sends no Enter: the pause of half a second, on time, ends its code.
      await page.keyboard.type("kit-8");
      await page.clock.runFor(600);
      await eventually(async () => (await codesRead(page)).join() === "KIT-7,KIT-8", { message: "the code ended by the pause" });
      assert.deepEqual(lookups(backend), ["KIT-7", "KIT-8"]);
    },
  },
  {
    name: "codes: a code the test types slower than the end-of-code pause is still read whole, whether the page's clock is real, faked and running, or fixed at one time",
    async run({ launch, backend }) {
      backend.seed("Material", ({ variables }) => ({ data: { material: material(variables.barcode) } }));
      // Keys 550 ms apart are what a loaded machine's driver can do to a scanner's burst.
      for (const [clock, code] of [
        ["real", "kit-21"],
        ["faked", "kit-22"],
        ["fixed", "kit-23"],
      ]) {
        const { page } = await openCodeReading(launch, "", {
          beforeOpen: async (page) => {
            if (clock === "faked") await page.clock.install();
            if (clock === "fixed") await page.clock.setFixedTime(new Date(2026, 11, 15, 9, 0));
          },
        });
        await typeCode(page, code, { delayMs: 550 });
        await eventually(async () => (await codesRead(page)).length === 1, { message: `the code read with a ${clock} clock` });
        assert.deepEqual([await codesRead(page), lookups(backend).at(-1)], [[code.toUpperCase()], code.toUpperCase()], `a ${clock} clock`);
        if (clock === "fixed") assert.equal(await page.evaluate(() => new Date().getHours()), 9, "the page's time stays where the test fixed it");
      }
    },
  },
  {
    name: "codes: each refusal opens its dialog and closing it lets the next code through",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      const refusals = [
        ["UNEXISTING_QR_CODE", {}, "QR Code inexistente"],
        ["NOT_FOUND", {}, "QR Code inexistente"],
        ["ENTITY_NOT_FOUND", {}, "QR Code inexistente"],
        ["OTHER", { name: "NotFoundException" }, "QR Code inexistente"],
        ["MATERIAL_TYPE_NOT_ALLOWED", material("R-1", { name: "Bisturi" }), "Operação não permitida para Kit"],
        ["SURGERY_MATERIAL_MISMATCH", material("R-2"), "Material não pertence a essa Cirurgia"],
        [
          "SURGERY_MATERIAL_IN_USE",
          { surgery: { id: 12, patient: { name: "João" } }, material: material("R-3", { name: "Pinça" }) },
          "já está sendo utilizado na cirurgia João",
        ],
        ["UNKNOWN_ERROR", {}, "Tente novamente e se o erro persistir contate o suporte.", "OK"],
      ];
      backend.seed("Material", ({ variables }) => {
        const row = refusals.find(([code]) => variables.barcode === String(code).replace(/_/g, "-"));
        return row ? refusal(row[0], row[1]) : { data: { material: variables.barcode === "EMPTY-1" ? null : material(variables.barcode) } };
      });
      const { page } = await openCodeReading(launch);
      for (const [code, , text, button = "Voltar"] of [...refusals, ["EMPTY-1", {}, "QR Code inexistente"], ["BAD-1", {}, "QR Code inexistente"]]) {
        await typeCode(page, code.replace(/_/g, "-").toLowerCase());
        await eventually(async () => (await dialog(page).allInnerTexts()).join(" ").includes(text), {
          message: `"${text}" (shown: ${(
            await dialog(page)
              .allInnerTexts()
              .catch(() => [])
          ).join(" | ")})`,
        });
        await dialog(page).getByRole("button", { name: button, exact: true }).click();
        await dialog(page).waitFor({ state: "detached" });
        const before = (await codesRead(page)).length;
        await typeCode(page, `ok-${before}`);
        await eventually(async () => (await codesRead(page)).length === before + 1, { message: `a code after the ${code} dialog` });
      }
      assert.ok(!lookups(backend).includes("BAD-1"), "a code the step refuses is not looked up");
    },
  },
  {
    name: "codes: a code already read in the flow shows the already-read dialog and is not handed on again",
    // Each key is a call to the browser: on a loaded machine typing the codes alone takes most of a minute.
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      backend.seed("Material", ({ variables }) => ({ data: { material: material(variables.barcode) } }));
      const { page } = await openCodeReading(launch, "?read=KIT-7");
      await typeCode(page, "kit-7");
      await exactText(dialog(page), "Material já foi lido!").waitFor();
      await dialog(page).getByTestId("image-card").getByText("Material KIT-7").waitFor();
      await dialog(page).getByRole("button", { name: "Voltar" }).click();
      await dialog(page).waitFor({ state: "detached" });
      assert.deepEqual(await codesRead(page), ["KIT-7"]);
      await typeCode(page, "kit-8");
      await eventually(async () => (await codesRead(page)).join() === "KIT-7,KIT-8", { message: "the next code" });
    },
  },
  {
    name: "configuration: the camera ids follow the device order into the stored copy, and the file is never written",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      backend.seed("Configs", { data: { configs: {} } });
      const { page, bridge } = await launch({
        authUser: signedInUser(),
        camera: faceVideo("good"),
        fileConfig: { serverAddress: backend.url, name: "TOTEM-E2E", totemType: "FULL", thermometerDirectory: "D:\\logger" },
        localConfig: { serverAddress: backend.url, name: "TOTEM-E2E", cameraLogin: "old-login", cameraSensor: "old-sensor", qrCodePrefix: "KIT" },
      });
      await page.goto(at("/configuration"));
      await page.getByTestId("general-tab").waitFor();
      assert.equal(await page.locator('input[name="totemType"]').inputValue(), "FULL");
      assert.equal(await page.locator('input[name="totemType"]').isDisabled(), true);
      await page.getByTestId("tab-camera").click();
      const devices = await page.evaluate(async () =>
        (await navigator.mediaDevices.enumerateDevices()).filter((d) => d.kind === "videoinput").map((d) => d.deviceId),
      );
      await eventually(async () => (await page.getByTestId("camera-preview-cameraLogin").getAttribute("data-device")) === devices[0], {
        message: "the first device as sign-in camera",
      });
      assert.equal(await page.getByTestId("swap-cameras").count(), devices.length > 1 ? 1 : 0);
      await page.getByTestId("tabs-next").click();
      await dialog(page).getByText("Configurações Salvas").waitFor();
      const stored = JSON.parse(await page.evaluate(() => localStorage.getItem("totem_config")));
      assert.equal(stored.cameraLogin, devices[0]);
      assert.equal(stored.cameraSensor, devices[1] ?? "");
      assert.equal(stored.qrCodePrefix, "KIT", "the rest of the copy is kept");
      await dialog(page).getByRole("button", { name: "OK" }).click();
      await eventually(() => new URL(page.url()).pathname === "/home", { message: "home" });
      const commands = new Set(bridge.calls.map((call) => call.cmd));
      assert.deepEqual(
        [...commands].filter((cmd) => !["read_totem_config", "plugin:app|version"].includes(cmd)),
        [],
        "no command but the file read",
      );
    },
  },
];
