import type { MedicalRecord } from "../../api/fragments/patients";

/** One observation of a triage as the medical record form holds it. */
export interface ObservationValue {
  id: number;
  text: string | null;
  photo: string | null;
  triageId?: number | null;
  createdAt?: string | null;
  /** Added in this step, not yet at the back-end. */
  isNew?: boolean;
}

export interface StrokeAnswer {
  has: boolean;
  overSixMonths: boolean;
}

export const MEDICAL_RECORD_FLAGS = [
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
] as const;
export type MedicalRecordFlag = (typeof MEDICAL_RECORD_FLAGS)[number];

export type MedicalRecordFormValues = Record<MedicalRecordFlag, boolean> & {
  id?: number;
  stroke: StrokeAnswer;
  arterialPressure?: string | null;
  spo2Percent?: string | null;
  hgt?: string | null;
  observations: ObservationValue[];
  currentObservationText: string;
  currentObservationPhoto: string | null;
  createdAt?: string | null;
  updatedAt?: string | null;
};

export function medicalRecordDefaults(observations: ObservationValue[] = []): MedicalRecordFormValues {
  const flags = Object.fromEntries(MEDICAL_RECORD_FLAGS.map((flag) => [flag, false])) as Record<MedicalRecordFlag, boolean>;
  return {
    ...flags,
    stroke: { has: false, overSixMonths: false },
    arterialPressure: undefined,
    spo2Percent: undefined,
    hgt: undefined,
    observations,
    currentObservationText: "",
    currentObservationPhoto: null,
  };
}

/** The back-end's medical record as form values: the stroke answers become one object. */
export const MedicalRecordConverter = {
  toFormFormat(medicalRecord: MedicalRecord | null | undefined, observations: ObservationValue[] = []): MedicalRecordFormValues {
    if (!medicalRecord) return medicalRecordDefaults(observations);
    const { hadStroke, strokeOver6MonthsAgo, ...rest } = medicalRecord;
    const defaults = medicalRecordDefaults(observations);
    const kept = Object.fromEntries(Object.entries(rest).filter(([, value]) => value !== null && value !== undefined));
    return {
      ...defaults,
      ...kept,
      stroke: { has: hadStroke ?? false, overSixMonths: strokeOver6MonthsAgo ?? false },
      observations,
    } as MedicalRecordFormValues;
  },
};
