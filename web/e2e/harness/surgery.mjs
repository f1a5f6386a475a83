// A person's steps on the surgery screen and the surgery start wizard.
import { typeCode } from "./devices.mjs";
import { assert, eventually } from "./expect.mjs";
import { openPatients } from "./patients.mjs";
import { tapTouchAreaEdge } from "./placement.mjs";
import { messageOf } from "./screen.mjs";
import { installSurgeryBackend } from "./surgeryBackend.mjs";
import { confirmCancellation, openCancellation } from "./triage.mjs";
import { closeKeyboard } from "./keyboardReach.mjs";

/** @typedef {import("playwright-core").Page} Page */

/**
 * Opens the surgery screen signed in with the surgery profile, over the stateful surgery back-end.
 * @param {any} launch @param {any} backend @param {{ surgeries?: any[], path?: string }} [options]
 */
export async function openSurgery(launch, backend, { surgeries, path = "/surgery" } = {}) {
  const state = installSurgeryBackend(backend, surgeries ? { surgeries } : {});
  const opened = await openPatients(launch, backend, path, { code: "SURGERY" });
  if (path === "/surgery") await opened.page.getByTestId("surgery-screen").waitFor();
  return { ...opened, state };
}

export const surgerySection = (page, status) => page.getByTestId(`patient-section-${status}`);
export const surgeryDialog = (page) => page.getByTestId("surgery-dialog");

/** Reads a patient's wristband once the sections have loaded. @param {Page} page @param {string} code */
export async function readWristband(page, code) {
  // The reader listens once both sections have loaded (their totals shown).
  const totals = page.getByTestId("count-bar-count");
  await eventually(async () => (await totals.count()) === 2 && !(await totals.allInnerTexts()).includes("-"), { message: "the sections loaded" });
  await typeCode(page, code);
}

/** Chooses the people of one role of the team by their names and saves the choice. @param {Page} page @param {string} field @param {string[]} names */
export async function chooseTeam(page, field, names) {
  await page.getByTestId(`team-field-${field}`).getByTestId("team-field-box").click();
  const dialog = page.getByTestId("team-select-dialog");
  for (const name of names) await dialog.getByTestId("team-option").filter({ hasText: name }).click();
  await dialog.getByTestId("team-save").click();
  await dialog.waitFor({ state: "detached" });
}

/** The name tags of the people chosen for one role of the team. @param {Page} page @param {string} field */
export const teamTags = (page, field) => page.getByTestId(`team-field-${field}`).locator(".chakra-tag__root");

/**
 * Removes one person from a role by a tap at the edge of the "×"'s finger area on their name tag,
 * and checks that the tap removed the name only: no picker opened. @param {Page} page @param {string} field @param {string} name
 */
export async function removeTeamMember(page, field, name) {
  const tags = teamTags(page, field);
  const before = await tags.count();
  await tapTouchAreaEdge(page, tags.filter({ hasText: name }).getByRole("button"), `the "×" of ${name}`);
  await eventually(async () => (await tags.count()) === before - 1, { message: `${name} removed` });
  assert.equal(await page.getByTestId("team-select-dialog").count(), 0, "removing a name opens no picker");
}

/** Unlocks the medical record of the wizard for editing. @param {Page} page */
export async function unlockMedicalRecord(page) {
  await page.getByRole("button", { name: "Editar prontuário" }).click();
}

/** Confirms the medical record's edits. @param {Page} page */
export async function confirmMedicalRecord(page) {
  await page.getByTestId("medical-record-panel").getByRole("button", { name: "Confirmar" }).click();
  await eventually(async () => (await page.getByTestId("medical-record-panel").getAttribute("data-read-only")) === "true", {
    message: "the record locked again",
  });
}

/** Reads a material's code on the surgery step, outside any field. @param {Page} page @param {string} code */
export async function readMaterial(page, code) {
  await closeKeyboard(page);
  await page.getByTestId("surgery-materials-panel").click();
  await typeCode(page, code);
}

/**
 * Reads a material's code and leaves the dialog it opens, once that dialog says `outcome` whole:
 * whatever dialog the read opens is read, so that another one fails at once, naming what it said.
 * @param {Page} page @param {string} code @param {{ title: string, message: string }} outcome
 */
export async function readMaterialTold(page, code, outcome) {
  await readMaterial(page, code);
  const dialog = page.getByRole("dialog").filter({ has: page.getByTestId("title-block-message") });
  await dialog.waitFor();
  assert.deepEqual(await messageOf(dialog), outcome);
  await dialog.getByRole("button").last().click();
  await dialog.waitFor({ state: "detached" });
}

/** Types the cancellation reason and confirms it. @param {Page} page @param {string} reason */
export async function cancelSurgery(page, reason) {
  await openCancellation(page, surgeryDialog(page).getByTestId("cancel-surgery-button"));
  await confirmCancellation(page, reason);
}
