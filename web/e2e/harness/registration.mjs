// A person's steps on the registration wizards: choosing from selects, typing on the
// on-screen keyboard, the wizard's footer and the lists the forms read.
import { eventually } from "./expect.mjs";
import { stepper as stepperSteps } from "./stepper.mjs";
import { closeKeyboard, typeInField } from "./keyboardReach.mjs";
import { tapAt } from "./placement.mjs";

/** @typedef {import("playwright-core").Page} Page */

/** Seeds the choice lists the registration forms read. @param {any} backend */
export function seedChoiceLists(backend) {
  const list = (...names) => names.map((name, index) => ({ id: index + 1, name }));
  backend.seed("ItemNames", { data: { itemNames: list("Pinça", "Tesoura") } });
  backend.seed("ItemTypes", { data: { itemTypes: list("Pinça", "Tesoura") } });
  backend.seed("PackageTypes", { data: { packageTypes: list("Caixa metálica", "Cesto") } });
  backend.seed("ArsenalTypes", { data: { arsenalTypes: list("Cirúrgico", "Odontológico") } });
  backend.seed("SterilizationTypes", { data: { sterilizationTypes: list("Vapor", "Plasma") } });
  backend.seed("Suppliers", { data: { suppliers: list("ACME") } });
  backend.seed("Doctors", { data: { doctors: list("Dr. Luz") } });
  backend.seed("MedicalSpecialties", { data: { medicalSpecialties: list("Obstetrícia", "Pediatria").map((s) => ({ ...s, color: null })) } });
}

/**
 * Taps the field and types the text on its on-screen keyboard (letters, digits and blanks) by the
 * keys' captions, in place of what it held; the keyboard is closed afterwards unless told not to.
 * @param {Page} page @param {string} selector @param {string} text @param {{ close?: boolean }} [options]
 */
export async function typeIntoField(page, selector, text, { close = true } = {}) {
  await typeInField(page, page.locator(selector), text.toLowerCase(), { clear: true, close });
}

/** Taps an autocomplete field and one of the suggestions it opens with. @param {Page} page @param {string} selector @param {string} label */
export async function pickSuggestion(page, selector, label) {
  await page.locator(selector).click();
  await page.getByText(label, { exact: true }).click();
  await closeKeyboard(page);
}

/**
 * Picks several options of a multiple select, whose list stays open for more, and closes the list
 * with a tap on its trigger. @param {Page} page @param {string} name @param {string[]} labels
 */
export async function chooseOptions(page, name, labels) {
  const trigger = page.getByTestId(`select-trigger-${name}`);
  await trigger.click();
  for (const label of labels) await page.getByRole("option", { name: label, exact: true }).click();
  await tapAt(page, trigger);
  await page.getByRole("option", { name: labels[0], exact: true }).waitFor({ state: "hidden" });
}

/** The wizard's footer buttons. @param {Page} page */
export function stepper(page) {
  const next = page.getByTestId("stepper-next");
  const prev = page.getByTestId("stepper-prev");
  return {
    next,
    prev,
    /** The index of the step shown. */
    step: async () => Number(await page.getByTestId("stepper").getAttribute("data-step")),
    /** Asserts the wizard's colour ("green", "red" or ""). */
    expectColor: (expected) => stepperSteps.expectColor(page, expected),
    /** The final marker's icon: "alert" once the flow has failed, else "check". */
    finalMark: async () => ((await page.getByTestId("step-markers").getByTestId("final-alert").count()) > 0 ? "alert" : "check"),
    /** Presses next once it is enabled. */
    async pressNext() {
      await eventually(async () => (await next.count()) > 0 && !(await next.isDisabled()), { message: "next enabled" });
      await next.click();
    },
  };
}

/** Waits until the wizard shows the step of that index. @param {Page} page @param {number} index */
export async function waitForStep(page, index) {
  await page.locator(`[data-testid="stepper-step"][data-step-index="${index}"]`).waitFor();
}
