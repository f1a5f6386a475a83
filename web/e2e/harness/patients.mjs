// A person's steps on the patient screens, and the records the fake back-end answers with.
import { signedInUser } from "./fixture.mjs";
import { recordWebViewPrints } from "./printing.mjs";
import { closeKeyboard, typeInField } from "./keyboardReach.mjs";

export const STARTED_MARATHON = {
  id: 9,
  startedAt: "2026-12-15T08:00:00.000Z",
  finishedAt: null,
  location: { id: 1, code: "SURGERY_ROOM", name: "Hospital Central" },
};

export const SURGERY_TYPES = [
  { id: 9, name: "Outros", color: "#888888", observationField: true },
  { id: 2, name: "Catarata", color: "#2255aa", observationField: true },
  { id: 3, name: "Pterígio", color: "#aa5522", observationField: false },
];

export const medicalRecord = (extra = {}) => ({
  id: 3,
  hasDiabetes: true,
  usesInsulin: false,
  hadStroke: false,
  arterialPressure: "120/80",
  spo2Percent: "97",
  hgt: null,
  ...extra,
});

/** A surgery as `SurgeryFields` answers it; `patient` is the common part of a patient. */
export function surgeryRecord(extra = {}) {
  return {
    id: 30,
    patientId: 5,
    surgeryTypeId: 2,
    eye: "LEFT_SIDE",
    status: "PENDING",
    surgeryTypeObservation: "+21.0 D",
    startedAt: null,
    finishedAt: null,
    dischargedAt: null,
    createdAt: "2026-12-15T09:00:00.000Z",
    observation: null,
    dischargeSignature: null,
    dischargeCompanion: null,
    materialsCount: 0,
    isCancelled: false,
    surgeryType: { id: 2, name: "Catarata", color: "#2255aa" },
    triage: null,
    ...extra,
  };
}

/**
 * The surgeries of a patient seen over the years, newest first, as `SurgeriesLight` answers them:
 * enough of them fill the patient's page down to its footer.
 * @param {number} count @param {object} patient the common part of the patient
 */
export function pastSurgeries(count, patient) {
  return Array.from({ length: count }, (_, index) => {
    const day = `20${25 - index}-03-10`;
    return {
      ...surgeryRecord({
        id: 60 + index,
        patientId: patient.id,
        eye: index % 2 ? "RIGHT_SIDE" : "LEFT_SIDE",
        status: "DISCHARGED",
        createdAt: `${day}T09:00:00.000Z`,
        startedAt: `${day}T10:00:00.000Z`,
        finishedAt: `${day}T11:00:00.000Z`,
        dischargedAt: `${day}T15:00:00.000Z`,
        triage: { id: 80 + index, status: "FINISHED", finishedAt: `${day}T09:30:00.000Z`, medicalRecord: medicalRecord(), observations: [] },
      }),
      patient,
    };
  });
}

/** A patient as `PatientFields` answers it. */
export function patientRecord(extra = {}) {
  return {
    id: 5,
    cpf: "12345678901",
    name: "José Conceição",
    barcode: "PAT-000123",
    birthDate: "1980-05-10T00:00:00.000Z",
    hasPlan: false,
    plan: null,
    observation: "Alérgico a dipirona",
    surgeriesCount: 1,
    currentStatus: { name: "Aguardando cirurgia", code: "AWAITING_SURGERY", color: "orange" },
    expiredAt: null,
    createdAt: "2026-12-15T09:00:00.000Z",
    pendingSurgery: surgeryRecord(),
    lastSurgery: surgeryRecord(),
    ...extra,
  };
}

/**
 * Opens `path` signed in with a profile (`ADMIN` by default) while the marathon of `marathon` runs,
 * with the web view's prints recorded when `prints`; other options go to `launch`.
 * @param {any} launch
 * @param {any} backend
 * @param {string} path
 * @param {{ code?: string, marathon?: object, prints?: boolean, [option: string]: any }} [options]
 */
export async function openPatients(launch, backend, path, { code = "ADMIN", marathon = STARTED_MARATHON, prints = false, ...options } = {}) {
  backend.seed("Configs", { data: { configs: {} } });
  backend.seed("CurrentSurgeryMarathon", { data: { currentSurgeryMarathon: marathon } });
  const opened = await launch({ authUser: signedInUser({ code }), ...options });
  if (prints) await recordWebViewPrints(opened.page);
  await opened.page.goto(path);
  return opened;
}

/**
 * Types the patient's own fields of the registration or the edit dialog.
 * @param {import("playwright-core").Page} page
 * @param {{ cpf?: string, name?: string, birth?: string, eye?: string, observation?: string }} fields
 * @param {{ keepKeyboard?: boolean }} [options] keep the keyboard open (a dialog the typing opens covers it)
 */
export async function typePatient(page, { cpf, name, birth, eye, observation }, { keepKeyboard = false } = {}) {
  // Each field is focused first, so its keys arrive once the field holds the focus.
  if (birth !== undefined) await typeInField(page, page.locator('input[name="birthDate"]'), birth, { close: true });
  if (cpf !== undefined) await typeInField(page, page.locator('input[name="cpf"]'), cpf);
  if (name !== undefined) await typeInField(page, page.locator('input[name="name"]'), name, { clear: true });
  if (observation !== undefined) await typeInField(page, page.locator('textarea[name="observation"]'), observation, { clear: true });
  if (!keepKeyboard) await closeKeyboard(page);
  if (eye !== undefined) await page.getByTestId("eye-choices").getByText(eye, { exact: true }).click();
}

/** Turns a surgery type's switch on. */
export async function chooseSurgeryType(page, name) {
  await page.getByTestId("surgery-type-option").filter({ hasText: name }).locator("label").first().click();
}

/** A surgery finished and waiting for its discharge. */
export const finishedSurgery = () =>
  surgeryRecord({
    startedAt: "2026-12-15T10:00:00.000Z",
    finishedAt: "2026-12-15T11:00:00.000Z",
    triage: { id: 12, status: "FINISHED", finishedAt: "2026-12-15T09:30:00.000Z", medicalRecord: medicalRecord(), observations: [] },
    patient: patientRecord({ pendingSurgery: undefined, lastSurgery: undefined }),
  });

/** A finished surgery of the patient, waiting for its discharge, on the patient's page. */
export function seedSurgeryToDischarge(backend) {
  const started = finishedSurgery();
  backend.seed("Patient", { data: { patient: patientRecord() } });
  backend.seed("SurgeriesLight", { data: { surgeriesLight: [started] } });
  backend.seed("Surgery", { data: { surgery: started } });
}

/** Draws a stroke on the signature pad with the mouse, from one point to another of the pad (fractions of its box). */
export async function drawSignature(page, from = [0.2, 0.3], to = [0.8, 0.7]) {
  const canvas = page.getByTestId("signature-pad-dialog").locator("canvas");
  const box = await canvas.boundingBox();
  if (!box) throw new Error("the signature pad is not laid out");
  /** @param {number[]} point @returns {[number, number]} */
  const at = ([x, y]) => [box.x + box.width * x, box.y + box.height * y];
  await page.mouse.move(...at(from));
  await page.mouse.down();
  for (let step = 1; step <= 10; step += 1) {
    const [x, y] = at([from[0] + ((to[0] - from[0]) * step) / 10, from[1] + ((to[1] - from[1]) * step) / 10]);
    await page.mouse.move(x, y);
  }
  await page.mouse.up();
}

/**
 * Opens the discharge of the patient page's surgery and takes its form, typed on the on-screen keys
 * (pressure 120/80, SpO2 98), on to the term, which it returns. @param {import("playwright-core").Page} page
 */
export async function openDischargeTerm(page) {
  await page.getByTestId("surgery-card").click();
  await page.getByTestId("discharge-terms-button").click();
  await page.getByTestId("discharge-form").waitFor();
  await typeInField(page, page.locator('input[name="arterialPressure"]'), "12080", { close: true });
  await typeInField(page, page.locator('input[name="spo2Percent"]'), "98", { close: true });
  await page.getByTestId("discharge-next").click();
  const term = page.getByTestId("discharge-terms-dialog");
  await term.getByTestId("discharge-term").waitFor();
  return term;
}

/** The discharge term's whole dialog, its footer included (the test id names its body). @param {import("playwright-core").Page} page */
export const dischargeTermDialog = (page) => page.getByRole("dialog").filter({ has: page.getByTestId("discharge-terms-dialog") });

/** Types the companion's name in the discharge term, signs it on the pad and submits it. @param {import("playwright-core").Page} page @param {string} companion */
export async function signDischargeTerm(page, companion) {
  const term = page.getByTestId("discharge-terms-dialog");
  await typeInField(page, term.locator('input[name="dischargeCompanion"]'), companion, { clear: true, close: true });
  await term.getByTestId("signature-box").click();
  await drawSignature(page);
  await page.getByTestId("signature-pad-dialog").getByRole("button", { name: "Confirmar" }).click();
  await term.getByTestId("signature-image").waitFor();
  await dischargeTermDialog(page).getByTestId("discharge-submit").dispatchEvent("click");
}

/** The pad's three buttons, each with whether it can be pressed. @param {import("playwright-core").Page} page */
export async function signaturePadButtons(page) {
  const pad = page.getByTestId("signature-pad-dialog");
  const state = async (name) => ((await pad.getByRole("button", { name, exact: true }).isDisabled()) ? "disabled" : "enabled");
  return { cancel: await state("Cancelar"), clear: await state("Limpar"), confirm: await state("Confirmar") };
}
