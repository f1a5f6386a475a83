// Device services in a real browser: scale states from scripted bridge answers, photos from
// Chromium's fake camera, codes typed as a scanner types them, and the configuration screen.
// Pieces no product screen mounts yet are mounted by the devices test page (e2e/devices-page).
import { fileURLToPath } from "node:url";
import { build } from "vite";
import { assert, eventually } from "../harness/expect.mjs";
import { imageSizes, scriptedScale, takePhoto } from "../harness/devices.mjs";
import { faceVideo } from "../harness/fakeCamera.mjs";
import { signedInUser } from "../harness/fixture.mjs";
import { startStaticServer } from "../static-server.mjs";

const DEVICES_ROOT = fileURLToPath(new URL("../../build-e2e-devices/", import.meta.url));
await build({ configFile: fileURLToPath(new URL("../devices-page/vite.config.mjs", import.meta.url)) });
const devicesSite = await startStaticServer({ root: DEVICES_ROOT });
const at = (path) => `${devicesSite.url}${path}`;

const scaleState = async (page) => JSON.parse((await page.getByTestId("scale-state").getAttribute("data-state")) ?? "{}");
const scaleEvents = async (page) => (await page.getByTestId("scale-events").innerText()).split(",").filter(Boolean);
const dialog = (page) => page.getByRole("dialog");

async function openScalePage(launch, path, scale) {
  const opened = await launch({ authUser: signedInUser(), answers: scale.answers });
  await opened.page.goto(at(path));
  return opened;
}

export default [
  {
    name: "scale: a zero reading passes the sensor check without a dialog",
    async run({ launch }) {
      const scale = scriptedScale({ readings: [0] });
      const { page, bridge, pageErrors } = await openScalePage(launch, "/__devices/sensor-check", scale);
      await eventually(async () => (await scaleEvents(page)).includes("weight:0"), { message: "the zero reading" });
      assert.deepEqual(bridge.calls.filter((c) => c.cmd !== "read_totem_config" && !c.cmd.startsWith("plugin:")).map((c) => [c.cmd, c.args]), [
        ["is_scale_port_available", {}],
        ["get_scale_weight", { checkRemoved: false }],
      ]);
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
      const scale = scriptedScale({ readings: [2.4], removalReadings: [2.5, 2.5, -2.3], removalDelayMs: 600 });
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
  {
    name: "scale: a non-zero reading faster than the minimum interval is held back; zero is not",
    async run({ launch }) {
      const scale = scriptedScale({ readings: [2.4, 0] });
      const { page } = await launch({ authUser: signedInUser(), answers: scale.answers });
      await page.clock.install();
      await page.goto(at("/__devices/weighing?minInterval=2000"));
      await eventually(() => scale.state.weightCalls.length === 1 && scale.state.inFlight === 0, { message: "the first reading answered" });
      await page.clock.runFor(1000);
      assert.deepEqual(await scaleEvents(page), [], "held back before the minimum interval");
      await page.clock.runFor(1100);
      await eventually(async () => (await scaleEvents(page)).join() === "weight:2.4", { message: "the reading after the interval" });
      await page.getByTestId("read-weight").click();
      await eventually(async () => (await scaleEvents(page)).join() === "weight:2.4,weight:0", { message: "zero at once" });
      assert.equal((await scaleState(page)).needToPlaceOnScale, true);
    },
  },
  {
    name: "photo: the fake camera's picture goes through countdown and crop into a PNG of at most 910 by 680",
    timeoutMs: 90_000,
    async run({ launch }) {
      const { page, pageErrors } = await launch({ authUser: signedInUser(), camera: faceVideo("good") });
      await page.goto(at("/__devices/photo"));
      await page.getByText("Fotografia do Item").waitFor();
      await takePhoto(page);
      await page.getByTestId("camera-result").waitFor();
      const photos = JSON.parse(await page.getByTestId("photo-value").getAttribute("data-photos"));
      assert.equal(photos.length, 1);
      const [size] = await imageSizes(page, photos);
      assert.ok(size.png, "a PNG data URL");
      assert.ok(size.width <= 910 && size.height <= 680, `size ${size.width}x${size.height}`);
      assert.ok(size.width === 910 || size.height === 680, `fills the photo box: ${size.width}x${size.height}`);
      assert.equal(await page.getByTestId("stepper-prev").innerText(), "Refazer");
      await page.getByTestId("stepper-prev").click();
      await page.locator('[data-testid="camera-frame"][data-state="live"]').waitFor();
      assert.equal(JSON.parse(await page.getByTestId("photo-value").getAttribute("data-photos")).length, 0);
      assert.deepEqual(pageErrors, []);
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
];
