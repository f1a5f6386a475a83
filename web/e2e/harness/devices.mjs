// Person-level steps with the kiosk's devices: a scripted scale, a keyboard-wedge scanner and
// the photo capture (countdown, crop, save).
import { holdClock } from "./clock.mjs";
import { eventually } from "./expect.mjs";
import { scaled } from "./timeBudget.mjs";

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
  const release = await holdClock(page);
  try {
    await page.keyboard.type(code, { delay: delayMs });
    if (enter) await page.keyboard.press("Enter");
  } finally {
    await release();
  }
}

/**
 * @typedef {{ x: number, y: number, width: number, height: number }} Rect
 * @typedef {{ frame: Rect, cropBox: Rect, zoomTop: number, snapshot: string, region: Rect }} CropSeen
 *   What the crop dialog showed as the person saved it, on screen: the cropper's frame, the crop
 *   box, the top of the zoom slider; and the snapshot with the crop box's region of it in its own pixels.
 */

/**
 * Waits for the live camera, presses the photograph button, lets the countdown run and saves the
 * crop; answers what the crop dialog showed.
 * @param {import("playwright-core").Page} page
 * `overDialogs`: the camera is itself in a dialog, so the crop dialog is told apart by its cropper.
 * @param {{ photographButton?: import("playwright-core").Locator, overDialogs?: boolean }} [options]
 * @returns {Promise<CropSeen>}
 */
export async function takePhoto(page, { photographButton, overDialogs = false } = {}) {
  const button = photographButton ?? page.getByTestId("stepper-next");
  // A camera browser starting beside busy workers took more than the driver's 30 s to go live.
  await page.locator('[data-testid="camera-frame"][data-state="live"]').waitFor({ timeout: scaled(60_000) });
  await eventually(async () => !(await button.isDisabled()), { message: "the photograph button" });
  await button.click();
  await page.getByTestId("camera-countdown").waitFor();
  const dialog = overDialogs ? page.getByRole("dialog").filter({ has: page.locator(".cropper-crop-box") }) : page.getByRole("dialog");
  await dialog.locator(".cropper-crop-box").waitFor({ timeout: scaled(15_000) });
  const seen = await dialog.evaluate((root) => {
    const rect = (/** @type {Element} */ element) => {
      const { x, y, width, height } = element.getBoundingClientRect();
      return { x, y, width, height };
    };
    const image = /** @type {HTMLImageElement} */ (root.querySelector(".cropper-canvas img"));
    const shown = rect(image);
    const cropBox = rect(/** @type {Element} */ (root.querySelector(".cropper-crop-box")));
    const scale = image.naturalWidth / shown.width;
    return {
      frame: rect(/** @type {Element} */ (root.querySelector('[data-testid="crop-box"]'))),
      cropBox,
      zoomTop: rect(/** @type {Element} */ (root.querySelector('[data-testid="crop-zoom"]'))).y,
      snapshot: image.src,
      region: { x: (cropBox.x - shown.x) * scale, y: (cropBox.y - shown.y) * scale, width: cropBox.width * scale, height: cropBox.height * scale },
    };
  });
  await dialog.getByRole("button", { name: "Salvar" }).click();
  await dialog.waitFor({ state: "detached" });
  return seen;
}

/**
 * How far a photo is from the region of the snapshot the crop box showed: both drawn at 32 by 32,
 * the mean difference of their colour values (0 to 255).
 * @param {import("playwright-core").Page} page @param {string} photo @param {CropSeen} seen
 */
export function differenceFromSeen(page, photo, { snapshot, region }) {
  return page.evaluate(
    async ({ photo, snapshot, region }) => {
      const load = (/** @type {string} */ url) =>
        new Promise((resolve, reject) => {
          const image = new Image();
          image.onload = () => resolve(image);
          image.onerror = reject;
          image.src = url;
        });
      const [taken, source] = /** @type {HTMLImageElement[]} */ (await Promise.all([load(photo), load(snapshot)]));
      const side = 32;
      const pixels = (/** @type {(context: CanvasRenderingContext2D) => void} */ draw) => {
        const canvas = document.createElement("canvas");
        canvas.width = side;
        canvas.height = side;
        const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext("2d"));
        draw(context);
        return context.getImageData(0, 0, side, side).data;
      };
      const a = pixels((context) => context.drawImage(taken, 0, 0, side, side));
      const b = pixels((context) => context.drawImage(source, region.x, region.y, region.width, region.height, 0, 0, side, side));
      let sum = 0;
      for (let i = 0; i < a.length; i += 4) sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
      return sum / (side * side * 3);
    },
    { photo, snapshot, region },
  );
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

/**
 * Keeps every camera track the page opens, so a test can tell whether they were all stopped.
 * @param {import("playwright-core").Page} page
 */
export async function recordCameraTracks(page) {
  await page.addInitScript(() => {
    const open = navigator.mediaDevices.getUserMedia.bind(navigator.mediaDevices);
    /** @type {MediaStreamTrack[]} */
    const tracks = [];
    Object.assign(window, { __cameraTracks: tracks });
    navigator.mediaDevices.getUserMedia = async (constraints) => {
      const stream = await open(constraints);
      tracks.push(...stream.getTracks());
      return stream;
    };
  });
}

/** The state ("live" or "ended") of each camera track the page opened. @param {import("playwright-core").Page} page */
export const cameraTracks = (page) =>
  page.evaluate(() => /** @type {MediaStreamTrack[]} */ (/** @type {any} */ (window).__cameraTracks ?? []).map((track) => track.readyState));
