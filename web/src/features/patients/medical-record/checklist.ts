import type { MedicalRecordFlag } from "../../../ui/patients/medicalRecordForm";

export interface ChecklistRow {
  id: number;
  field: MedicalRecordFlag | "stroke";
  /** Key under "triage:medicalRecordFields." of the row's own texts. */
  key: string;
  hasDescription?: boolean;
  /** The detail asked once the answer is yes: a field of its own, or "overSixMonths" of `stroke`. */
  detail?: { field: MedicalRecordFlag | "stroke.overSixMonths"; key: string };
}

const SIX_MONTHS = "moreThanSixMonths";

export const MEDICAL_RECORD_CHECKLIST: ChecklistRow[] = [
  { id: 1, field: "hasIdentificationLabel", key: "hasIdentificationLabel", hasDescription: true },
  { id: 2, field: "hasLateralityLabel", key: "hasLateralityLabel" },
  { id: 3, field: "hearingAidRemoved", key: "hearingAidRemoved", hasDescription: true },
  { id: 4, field: "adornmentsRemoved", key: "adornmentsRemoved" },
  { id: 5, field: "isFasting", key: "isFasting", hasDescription: true },
  { id: 6, field: "hasHypertension", key: "hasHypertension" },
  { id: 7, field: "hasDiabetes", key: "hasDiabetes", detail: { field: "usesInsulin", key: "hasDiabetes.moreDetails" } },
  { id: 8, field: "hadHeartAttack", key: "hadHeartAttack", detail: { field: "heartAttackOver6MonthsAgo", key: SIX_MONTHS } },
  { id: 9, field: "stroke", key: "stroke", detail: { field: "stroke.overSixMonths", key: SIX_MONTHS } },
  { id: 10, field: "hadHIV", key: "hadHIV" },
  { id: 11, field: "hadHepatitisB", key: "hadHepatitisB" },
  { id: 12, field: "eyeDropsApplied", key: "eyeDropsApplied" },
];

/** The form paths a row answers: the main answer and its detail. */
export function answerPath(row: ChecklistRow): string {
  return row.field === "stroke" ? "stroke.has" : row.field;
}

/** Every field the panel's cancel restores and its confirm validates. */
export const MEDICAL_RECORD_EDITED_FIELDS = [
  ...MEDICAL_RECORD_CHECKLIST.flatMap((row) => [row.field, ...(row.detail && row.field !== "stroke" ? [row.detail.field] : [])]),
  "arterialPressure",
  "spo2Percent",
  "hgt",
];
