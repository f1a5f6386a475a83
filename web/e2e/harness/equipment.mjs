// A person's steps on the equipment and batch screens.
import { eventually } from "./expect.mjs";
import { closeKeyboard, shownLayout, typeInField } from "./keyboardReach.mjs";
import { tapAt } from "./placement.mjs";
import { signedInUser } from "./fixture.mjs";
import { installEquipmentBackend } from "./equipmentBackend.mjs";

/** @typedef {import("playwright-core").Page} Page */

/**
 * Opens a signed-in CME page at `path` with the stateful equipment back-end.
 * @param {any} fixture @param {string} path
 * @param {{ equipments?: any[], batches?: any[], serverConfig?: object, camera?: string, clock?: Date, timezoneId?: string }} [options]
 */
export async function openEquipmentPage({ launch, backend }, path, { equipments, batches, serverConfig, camera, clock, timezoneId } = {}) {
  const state = installEquipmentBackend(backend, { equipments, batches });
  state.serverConfig = serverConfig;
  const opened = await launch({ authUser: signedInUser(), camera, timezoneId });
  if (clock) await opened.page.clock.setFixedTime(clock);
  await opened.page.goto(path);
  return { ...opened, state };
}

/**
 * Types into form fields by name on the keys, each field tapped and cleared first, then closes the
 * keyboard; answers the layout each field's keyboard opened with.
 * @param {Page} page @param {Record<string, string>} values @returns {Promise<Record<string, string>>}
 */
export async function fillFields(page, values) {
  /** @type {Record<string, string>} */
  const layouts = {};
  for (const [name, value] of Object.entries(values)) {
    await tapAt(page, page.locator(`[name="${name}"]`));
    layouts[name] = await shownLayout(page);
    await typeInField(page, page.locator(`[name="${name}"]`), value, { clear: true });
  }
  await closeKeyboard(page);
  return layouts;
}

/** Chooses an option of a select field by its label. @param {Page} page @param {string} name @param {string} label */
export async function choose(page, name, label) {
  const trigger = page.getByTestId(`select-trigger-${name}`);
  await eventually(async () => !(await trigger.isDisabled()), { message: `the ${name} select` });
  await trigger.click();
  await page.getByRole("option", { name: label, exact: true }).click();
  await eventually(async () => (await page.getByTestId(`select-value-${name}`).innerText()).toUpperCase() === label.toUpperCase(), {
    message: `${label} chosen`,
  });
}

/** The wizard's next button, once it can be pressed. @param {Page} page */
export async function stepperNext(page) {
  const next = page.getByTestId("stepper-next");
  await eventually(async () => (await next.isVisible()) && !(await next.isDisabled()), { message: "the wizard's next button" });
  await next.click();
}

/** The wizard's step index once it is shown. @param {Page} page @param {number} index */
export async function waitForStep(page, index) {
  await page.locator(`[data-testid="stepper-step"][data-step-index="${index}"]`).waitFor();
}

/** The topmost dialog. @param {Page} page */
export const topDialog = (page) => page.getByRole("dialog").last();

/** Presses a button of the topmost dialog by its text. @param {Page} page @param {string} name */
export async function pressInDialog(page, name) {
  const button = topDialog(page).getByRole("button", { name, exact: true });
  await eventually(async () => (await button.isVisible()) && !(await button.isDisabled()), { message: `the dialog's "${name}" button` });
  await button.click();
}

/** The one request of an operation the back-end received. */
export function sentOnce(backend, operation) {
  const sent = backend.requests(operation);
  if (sent.length !== 1) throw new Error(`expected one ${operation}, got ${sent.length}`);
  return sent[0].variables;
}

/** The `where`, `orderBy`, `take` and `skip` of the newest request of a list operation. */
export const lastListVariables = (backend, operation) => {
  const sent = backend.requests(operation);
  const { where, orderBy } = sent[sent.length - 1]?.variables ?? {};
  return { where, orderBy };
};

/** Records a batch's outcome on its wizard: a chemical test approved, an observation, no photo, then saves it. @param {Page} page */
export async function recordBatchOutcome(page) {
  await choose(page, "testType", "Químico");
  await choose(page, "testResult", "Aprovado");
  await fillFields(page, { reason: "Sem ocorrencias" });
  await stepperNext(page);
  await page.getByTestId("photo-step").waitFor();
  await stepperNext(page);
  await page.getByTestId("batch-outcome-final").waitFor();
  await stepperNext(page);
}
