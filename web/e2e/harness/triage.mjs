// A person's steps on the triage screen, and the triage records the fake back-end answers with.
import { closeKeyboard } from "./printing.mjs";
import { medicalRecord, patientRecord, surgeryRecord } from "./patients.mjs";
import { typeMasked } from "./screen.mjs";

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
export const finishedTriage = () =>
  triageRecord({
    status: "FINISHED",
    startedAt: "2026-12-15T09:10:00.000Z",
    finishedAt: "2026-12-15T09:20:00.000Z",
    medicalRecord: medicalRecord({ hasDiabetes: false, hasHypertension: true }),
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

/** Types the vital signs given. @param {import("playwright-core").Page} page @param {{ pressure?: string, spo2?: string }} signs */
export async function typeVitalSigns(page, { pressure, spo2 }) {
  if (pressure !== undefined) await typeMasked(page.locator('input[name="arterialPressure"]'), pressure);
  if (spo2 !== undefined) await page.locator('input[name="spo2Percent"]').fill(spo2);
  await closeKeyboard(page);
}

/** Adds a text observation through the observation view. */
export async function addObservation(page, text) {
  await triageDialog(page).getByRole("button", { name: "Adicionar Observação" }).first().click();
  await page.locator('textarea[name="currentObservationText"]').fill(text);
  await closeKeyboard(page);
  await page.getByTestId("observation-view").getByRole("button", { name: "Adicionar Observação" }).click();
}
