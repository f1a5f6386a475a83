// A person's steps on the triage screen, and the triage records the fake back-end answers with.
import { medicalRecord, patientRecord, surgeryRecord } from "./patients.mjs";
import { takePhoto } from "./devices.mjs";
import { assert } from "./expect.mjs";
import { dialogWith, messageOf } from "./screen.mjs";
import { assertAboveKeyboard, assertOpenedUntyped, closeKeyboard, tapKeys, typeInField, typeOnKeyboard } from "./keyboardReach.mjs";
import { tapAt } from "./placement.mjs";

/** A triage as `TriageFields` answers it, waiting and not yet started unless `extra` says so. */
export function triageRecord(extra = {}) {
  const patient = patientRecord({ pendingSurgery: undefined, lastSurgery: undefined });
  return {
    id: 12,
    status: "PENDING",
    patientId: patient.id,
    medicalRecordId: null,
    createdAt: "2026-12-15T09:00:00.000Z",
    startedAt: null,
    finishedAt: null,
    medicalRecord: null,
    observations: [],
    surgery: surgeryRecord(),
    patient,
    ...extra,
  };
}

/** The same triage once finished with the record and observation the road below types. */
export const finishedTriage = (extra = {}) =>
  triageRecord({
    status: "FINISHED",
    startedAt: "2026-12-15T09:10:00.000Z",
    finishedAt: "2026-12-15T09:20:00.000Z",
    medicalRecord: medicalRecord({ hasDiabetes: false, hasHypertension: true }),
    ...extra,
  });

/** Seeds both sections: `pending` and `finished` triage records. */
export function seedTriageSections(backend, { pending = [], finished = [] }) {
  backend.seed("PendingTriagesWithPagination", { data: { pendingTriagesWithPagination: { total: pending.length, list: pending } } });
  backend.seed("FinishedTriagesWithPagination", { data: { finishedTriagesWithPagination: { total: finished.length, list: finished } } });
}

export const patientSection = (page, status) => page.getByTestId(`patient-section-${status}`);
export const triageDialog = (page) => page.getByTestId("triage-dialog");
export const finishTriageButton = (page) => page.getByTestId("finish-triage");

/** Answers one checklist question yes. */
export async function answerYes(page, field) {
  await page.getByTestId(`checklist-${field}`).getByTestId("checklist-answer").click();
}

/**
 * Types the vital signs given on the keys, each field tapped and cleared first.
 * @param {import("playwright-core").Page} page @param {{ pressure?: string, spo2?: string, hgt?: string }} signs
 */
export async function typeVitalSigns(page, { pressure, spo2, hgt }) {
  for (const [name, typed] of [
    ["arterialPressure", pressure],
    ["spo2Percent", spo2],
    ["hgt", hgt],
  ])
    if (typed !== undefined) await typeInField(page, page.locator(`input[name="${name}"]`), typed, { clear: true });
  await closeKeyboard(page);
}

/** Takes the photo of the observation being written, from the editor's camera. */
export async function takeObservationPhoto(page) {
  await page.getByTestId("observation-photo").click();
  const camera = page.getByTestId("observation-camera");
  await takePhoto(page, { photographButton: camera.getByRole("button", { name: "Fotografar" }), overDialogs: true });
  await camera.waitFor({ state: "detached" });
}

/** Types an observation's text in the open editor. */
export async function typeObservation(page, text) {
  await typeInField(page, page.locator('textarea[name="currentObservationText"]'), text, { clear: true, close: true });
}

/** What the result dialogs of triage and surgery say when they tell what happened, whole. */
export const OUTCOMES = {
  triageFinished: { title: "Triagem finalizada!", message: "A triagem foi finalizada com sucesso." },
  surgeryCancelled: { title: "Cancelamento realizado com sucesso!", message: "A cirurgia foi cancelada conforme solicitado." },
  surgeryFinished: { title: "Cirurgia finalizada!", message: "A cirurgia foi concluída com sucesso." },
  observationSaved: { title: "Observação concluída!", message: "Sua observação foi salva com sucesso." },
  observationDeleted: { title: "Observação Excluída", message: "A observação foi excluída com sucesso!" },
  dischargeReleased: { title: "Alta liberada com sucesso", message: "Não esqueça de entregar a receita e as orientações pós-operatórias." },
};

/**
 * Waits for the dialog with this outcome's title and checks that its message is the outcome's, whole;
 * returns the dialog. @param {import("playwright-core").Page} page @param {{ title: string, message: string }} outcome
 */
export async function expectOutcome(page, outcome) {
  const dialog = dialogWith(page, outcome.title);
  await dialog.waitFor();
  assert.deepEqual(await messageOf(dialog), outcome);
  return dialog;
}

/** Saves the observation being written and leaves its success dialog. */
export async function saveObservation(page) {
  await page.getByTestId("save-observation").click();
  await leaveSuccess(page, OUTCOMES.observationSaved);
}

/** Leaves the editor's success dialog, once it says this outcome. @param {{ title: string, message: string }} outcome */
export async function leaveSuccess(page, outcome) {
  const success = await expectOutcome(page, outcome);
  await success.getByRole("button", { name: "Sair" }).click();
  await success.waitFor({ state: "detached" });
}

export const openObservations = (page) => page.getByTestId("open-observations").click();
export const closeObservations = (page) => page.getByTestId("observation-close").click();

/** Adds an observation through the observation view, with a photo when asked, and returns to the details. */
export async function addObservation(page, text, { photo = false } = {}) {
  await openObservations(page);
  await typeObservation(page, text);
  if (photo) await takeObservationPhoto(page);
  await saveObservation(page);
  await closeObservations(page);
  await triageDialog(page).getByTestId("medical-record-panel").waitFor();
}

/** The twelve questions of the checklist, with the detail some of them ask once answered yes. */
export const CHECKLIST_QUESTIONS = [
  "hasIdentificationLabel",
  "hasLateralityLabel",
  "hearingAidRemoved",
  "adornmentsRemoved",
  "isFasting",
  "hasHypertension",
  "hasDiabetes",
  "hadHeartAttack",
  "stroke",
  "hadHIV",
  "hadHepatitisB",
  "eyeDropsApplied",
];

/** Answers every question yes, and yes to every detail asked. */
export async function answerEveryQuestionYes(page) {
  for (const field of CHECKLIST_QUESTIONS) {
    await answerYes(page, field);
    const detail = page.getByTestId(`checklist-${field}`).getByTestId("checklist-detail");
    if ((await detail.count()) > 0) await detail.click();
  }
}

/** `count` waiting patients, each with a triage of its own (ids from 100, names "Paciente 1"…). */
export const waitingTriages = (count, extra = {}) =>
  Array.from({ length: count }, (_, index) =>
    triageRecord({
      id: 100 + index,
      patientId: 500 + index,
      patient: patientRecord({
        id: 500 + index,
        name: `Paciente ${index + 1}`,
        barcode: `PAT-${500 + index}`,
        pendingSurgery: undefined,
        lastSurgery: undefined,
      }),
      ...extra,
    }),
  );

/** The variables of the newest request of a section list, without `source`. */
export function lastSectionRequest(backend, operation) {
  const { source: _source, ...variables } = backend.requests(operation).at(-1)?.variables ?? {};
  return variables;
}

/** Goes to the next page of one section. */
export const nextSectionPage = (page, status) => patientSection(page, status).getByTestId("paginator-next").click();

/** Opens the card of this patient in a section. */
export const tapPatient = (page, status, name) => patientSection(page, status).getByTestId("person-card").filter({ hasText: name }).click();

/** Opens the cancellation of the triage's surgery: the dialog asks for the reason, no keyboard over it yet. */
export async function openCancellation(page, button) {
  await button.click();
  await assertOpenedUntyped(page, page.getByTestId("cancel-surgery-dialog").getByRole("heading", { name: "Cancelar cirurgia" }));
}

/**
 * Taps the reason of the open cancel-surgery dialog, types it on the keyboard over what the field
 * held, and taps Cancelar where it stands above the keyboard.
 */
export async function confirmCancellation(page, reason) {
  const dialog = page.getByTestId("cancel-surgery-dialog");
  const field = dialog.locator('textarea[name="cancellationReason"]');
  await tapAt(page, field);
  await tapKeys(page, ["Limpar"]);
  await typeOnKeyboard(page, reason);
  const confirm = dialog.getByRole("button", { name: "Cancelar", exact: true });
  await assertAboveKeyboard(page, field);
  await assertAboveKeyboard(page, confirm);
  await tapAt(page, confirm);
}

/** Every checklist answer of `MedicalRecordInput` as "no" (the stroke ones apart). */
export const FLAGS_OFF = Object.fromEntries(
  [
    "hasIdentificationLabel",
    "hasLateralityLabel",
    "hearingAidRemoved",
    "adornmentsRemoved",
    "isFasting",
    "hasHypertension",
    "hasDiabetes",
    "usesInsulin",
    "hadHeartAttack",
    "heartAttackOver6MonthsAgo",
    "hadHIV",
    "hadHepatitisB",
    "eyeDropsApplied",
  ].map((flag) => [flag, false]),
);

/** The record `FinishTriage` sends for hypertension answered yes and the vital signs 120/80 and 97. */
export const HYPERTENSION_RECORD = {
  ...FLAGS_OFF,
  hasHypertension: true,
  hadStroke: false,
  strokeOver6MonthsAgo: false,
  arterialPressure: "120/80",
  spo2Percent: "97",
  hgt: "",
};
