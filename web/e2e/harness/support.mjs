// A person's steps on the support desk and the dashboard.
import { signedInUser } from "./fixture.mjs";
import { eventually } from "./expect.mjs";
import { takePhoto } from "./devices.mjs";
import { tapKeys, typeInField } from "./keyboardReach.mjs";
import { tapAt } from "./placement.mjs";

/**
 * Opens a signed-in page of a CME kiosk at `path`; `serverConfig` is what `Configs` answers
 * (the session merges the kiosk configuration only once it has that answer).
 * @param {any} launch
 * @param {string} path
 * @param {{ backend?: any, serverConfig?: object, [option: string]: any }} [options]
 */
export async function openSignedIn(launch, path, { backend, serverConfig = {}, ...options } = {}) {
  backend?.seed("Configs", { data: { configs: serverConfig } });
  const opened = await launch({ authUser: signedInUser(), ...options });
  await opened.page.goto(path);
  return opened;
}

/** Types the subject and the description of a new ticket or suggestion on the keys, each field tapped first. */
export async function fillSupportForm(page, { subject, description }) {
  await typeInField(page, page.locator('input[name="subject"]'), subject, { clear: true });
  await typeInField(page, page.locator('textarea[name="description"]'), description, { clear: true });
}

/** Submits the support form by the Enter of the subject's keyboard (the keyboard covers the footer). */
export async function saveSupportForm(page) {
  await tapAt(page, page.locator('input[name="subject"]'));
  await tapKeys(page, ["Enter"]);
}

/** The conversation's messages, each its side and its text. */
export async function conversation(page) {
  const messages = page.getByTestId("message");
  const count = await messages.count();
  const shown = [];
  for (let index = 0; index < count; index += 1) {
    const message = messages.nth(index);
    shown.push([await message.getAttribute("data-side"), (await message.getByTestId("message-text").innerText()).trim()]);
  }
  return shown;
}

/** Types a follow-up into the conversation's composer on its keys, in place of what it held, and presses send. */
export async function sendFollowup(page, message) {
  await typeInField(page, page.getByTestId("composer-text"), message, { clear: true, close: true });
  await tapAt(page, page.getByTestId("composer-send"));
}

/** Waits until the conversation reads `expected`. */
export async function waitForConversation(page, expected) {
  await eventually(async () => JSON.stringify(await conversation(page)) === JSON.stringify(expected), {
    message: `conversation ${JSON.stringify(expected)} (shown ${JSON.stringify(await conversation(page).catch(() => []))})`,
  });
}

/** The one `CreateTicket` input the back-end received. */
export function sentTicket(backend) {
  const sent = backend.requests("CreateTicket");
  if (sent.length !== 1) throw new Error(`expected one CreateTicket, got ${sent.length}`);
  return sent[0].variables;
}

/** Operations the page sent that a screen asked for (the session's own reads left out). */
export function screenRequests(backend) {
  return backend
    .requests()
    .filter((r) => !["Configs", "CurrentSurgeryMarathon"].includes(r.operationName))
    .map((r) => r.operationName);
}

/** Opens the form's camera, takes a photo and waits for its card; returns the card's image source. */
export async function addSupportPhoto(page) {
  await page.getByTestId("photo-attachment-open").click();
  const camera = page.getByTestId("camera-dialog");
  await camera.waitFor();
  await takePhoto(page, { photographButton: camera.getByRole("button", { name: "Fotografar" }) });
  await camera.waitFor({ state: "detached" });
  return page.getByTestId("photo-attachment").getByTestId("image-card-photo").getAttribute("src");
}
