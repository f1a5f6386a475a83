// Person-level steps with the kiosk's devices: a scripted scale, a keyboard-wedge scanner and
// the photo capture (countdown, crop, save).
import { holdClock } from "./clock.mjs";
import { eventually } from "./expect.mjs";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/**
 * Bridge answers of a scale. `readings` are answered in turn by `get_scale_weight` (the last one
 * repeats); a reading is a number or `{ error }`. `removalReadings` answer the removal polls
 * (`checkRemoved` true) the same way; `removalDelayMs` may instead be a function whose promise a
 * removal answer waits for. `state` counts calls in flight.
 * @param {{ readings?: (number | { error: string })[], removalReadings?: (number | { error: string })[], tare?: number, readDelayMs?: number, removalDelayMs?: number | (() => Promise<unknown>), port?: { value: boolean } }} [options]
 */
export function scriptedScale({ readings = [0], removalReadings, tare = 0, readDelayMs = 0, removalDelayMs = 0, port = { value: true } } = {}) {
  const state = { inFlight: 0, maxInFlight: 0, weightCalls: [], tareCalls: 0 };
  const queues = { read: [...readings], removal: [...(removalReadings ?? readings)] };
  const next = (queue) => (queue.length > 1 ? queue.shift() : queue[0]);
  const asAnswer = (reading) => (typeof reading === "object" ? reading : { value: reading });
  const answers = {
    is_scale_port_available: port,
    get_scale_weight: async (args) => {
      state.weightCalls.push(args);
      state.inFlight += 1;
      state.maxInFlight = Math.max(state.maxInFlight, state.inFlight);
      const removal = args?.checkRemoved === true;
      await (removal && typeof removalDelayMs === "function" ? removalDelayMs() : sleep(removal ? Number(removalDelayMs) : readDelayMs));
      state.inFlight -= 1;
      return asAnswer(next(removal ? queues.removal : queues.read));
    },
    tare_scale: async () => {
      state.tareCalls += 1;
      return asAnswer(tare);
    },
  };
  return { answers, state };
}

/**
 * Types a code and Enter outside any field, as a keyboard-wedge scanner does (a few ms a key).
 * A loaded machine can leave more than the reader's end-of-code pause between two keys sent from
 * here, which a scanner never does: the page's clock stands still while the code is typed, faked
 * first when the test has not (without Enter, the pause then runs once the clock goes on).
 */
export async function typeCode(page, code, { delayMs = 15, enter = true } = {}) {
  const stopped = await holdClock(page);
  try {
    await page.keyboard.type(code, { delay: delayMs });
    if (enter) await page.keyboard.press("Enter");
  } finally {
    if (stopped) await page.clock.resume();
  }
}

/**
 * Waits for the live camera, presses the photograph button, lets the countdown run and saves the crop.
 * @param {import("playwright-core").Page} page
 * `overDialogs`: the camera is itself in a dialog, so the crop dialog is told apart by its cropper.
 * @param {{ photographButton?: import("playwright-core").Locator, overDialogs?: boolean }} [options]
 */
export async function takePhoto(page, { photographButton, overDialogs = false } = {}) {
  const button = photographButton ?? page.getByTestId("stepper-next");
  // A camera browser starting beside busy workers took more than the driver's 30 s to go live.
  await page.locator('[data-testid="camera-frame"][data-state="live"]').waitFor({ timeout: 60_000 });
  await eventually(async () => !(await button.isDisabled()), { message: "the photograph button" });
  await button.click();
  await page.getByTestId("camera-countdown").waitFor();
  const dialog = overDialogs ? page.getByRole("dialog").filter({ has: page.locator(".cropper-crop-box") }) : page.getByRole("dialog");
  await dialog.locator(".cropper-crop-box").waitFor({ timeout: 15000 });
  await dialog.getByRole("button", { name: "Salvar" }).click();
  await dialog.waitFor({ state: "detached" });
}

/** Width and height of the images behind data URLs, decoded in the page. */
export async function imageSizes(page, dataUrls) {
  return page.evaluate(
    (urls) =>
      Promise.all(
        urls.map(
          (url) =>
            new Promise((resolve, reject) => {
              const image = new Image();
              image.onload = () => resolve({ width: image.naturalWidth, height: image.naturalHeight, png: url.startsWith("data:image/png;base64,") });
              image.onerror = reject;
              image.src = url;
            }),
        ),
      ),
    dataUrls,
  );
}
