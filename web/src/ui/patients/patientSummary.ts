import type { Patient, Surgery, Triage } from "../../api/fragments/patients";
import { calendarDateOf, formatElapsedSince } from "../helpers/dates";
import { MedicalRecordConverter, type MedicalRecordFormValues, type ObservationValue } from "./medicalRecordForm";
import { buildCurrentStatusInfo, type CurrentStatusInfo } from "./patientStatus";
import { eyeSideText } from "./surgeryNaming";

/** What the patient, triage and surgery screens pass between them about one patient's surgery. */
export interface PatientSurgerySummary extends CurrentStatusInfo {
  id?: number;
  createdAt?: string;
  patientId: number;
  patientBarcode?: string;
  name: string;
  ageLabel: string;
  observation: string;
  healthPlan?: string;
  triageId: number;
  surgeryId: number;
  hasTriage: true;
  triageStatus: "DONE" | "PENDING";
  eyeSide: string;
  medicalRecord: MedicalRecordFormValues;
  surgery: Surgery;
  /** Set on a triage's summary once the triage has started. */
  triageStartedAt?: string | null;
}

/** A patient's age from the calendar date of birth, so no time zone moves it. */
export function patientAgeLabel(birthDate: string | null | undefined, now: Date = new Date()): string {
  return formatElapsedSince(calendarDateOf(birthDate) || undefined, now);
}

export function toObservationValues(triage: Triage): ObservationValue[] {
  return (triage.observations ?? []).map(({ observation, id, photo, triageId, createdAt }) => ({
    text: observation ?? "",
    id,
    photo: photo ?? null,
    triageId,
    createdAt,
  }));
}

export const PatientSummaryBuilder = {
  buildCurrentStatusInfo,
  buildBaseSummary({
    patient,
    surgery: givenSurgery,
    triage: givenTriage,
  }: {
    patient?: Patient | null;
    surgery?: Surgery | null;
    triage?: Triage | null;
  }): PatientSurgerySummary | undefined {
    const surgery = givenSurgery ?? givenTriage?.surgery ?? undefined;
    const triage = givenTriage ?? surgery?.triage ?? undefined;
    if (!patient || !surgery || !triage) return undefined;
    const observations = toObservationValues(triage);
    return {
      patientId: patient.id,
      patientBarcode: patient.barcode ?? undefined,
      name: patient.name ?? "",
      ageLabel: patientAgeLabel(patient.birthDate),
      observation: patient.observation ?? "",
      healthPlan: patient.hasPlan && patient.plan ? patient.plan : undefined,
      triageId: triage.id,
      surgeryId: surgery.id,
      hasTriage: true,
      triageStatus: triage.status === "FINISHED" || triage.finishedAt ? "DONE" : "PENDING",
      eyeSide: eyeSideText(surgery.eye),
      medicalRecord: MedicalRecordConverter.toFormFormat(triage.medicalRecord, observations),
      surgery,
      ...buildCurrentStatusInfo(patient, surgery),
    };
  },
};

/** A surgery's summary, with the surgery's own id and creation time. */
export function surgerySummary(surgery: Surgery | null | undefined): PatientSurgerySummary | undefined {
  const summary = PatientSummaryBuilder.buildBaseSummary({ patient: surgery?.patient, surgery });
  if (!summary || !surgery) return undefined;
  return { ...summary, id: surgery.id, createdAt: surgery.createdAt ?? new Date().toISOString() };
}
