import type { Triage } from "../../../api/fragments/patients";
import type { FinishTriageInput, MedicalRecordInput } from "../../../api/triage/types";
import { MEDICAL_RECORD_FLAGS, type MedicalRecordFormValues } from "../../../ui/patients/medicalRecordForm";
import { PatientSummaryBuilder, type PatientSurgerySummary } from "../../../ui/patients/patientSummary";

const trimmed = (value: string | null | undefined) => (value ?? "").trim();

export const TriageConverter = {
  /** The form's record as the back-end takes it: the flags, the stroke answers and the measures as trimmed texts. */
  toApiFormat(values: Partial<MedicalRecordFormValues>): MedicalRecordInput {
    const flags = Object.fromEntries(MEDICAL_RECORD_FLAGS.map((flag) => [flag, values[flag] ?? false]));
    return {
      ...flags,
      hadStroke: values.stroke?.has ?? false,
      strokeOver6MonthsAgo: values.stroke?.overSixMonths ?? false,
      arterialPressure: trimmed(values.arterialPressure),
      spo2Percent: trimmed(values.spo2Percent),
      hgt: trimmed(values.hgt),
    };
  },

  /** Every observation of the form goes, loaded and new alike; none at all sends no `observations`. */
  finishTriageToApiFormat(triageId: number, values: Partial<MedicalRecordFormValues>): FinishTriageInput {
    const observations = values.observations ?? [];
    return {
      triageId,
      medicalRecord: TriageConverter.toApiFormat(values),
      ...(observations.length > 0
        ? { observations: observations.map(({ text, photo }) => ({ observation: trimmed(text), ...(photo ? { photo } : {}) })) }
        : {}),
    };
  },

  /** A triage's card data, keyed by its patient. */
  toSummaryFormat(triage: Triage | null | undefined): PatientSurgerySummary | undefined {
    if (!triage) return undefined;
    const summary = PatientSummaryBuilder.buildBaseSummary({ patient: triage.patient ?? triage.surgery?.patient, triage });
    if (!summary) return undefined;
    return {
      ...summary,
      id: triage.patient?.id ?? triage.id,
      createdAt: triage.createdAt ?? new Date().toISOString(),
      triageStartedAt: triage.startedAt ?? null,
    };
  },
};
