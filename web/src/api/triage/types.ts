import type { Int } from "../scalars";

/** The flags of a medical record, with the stroke answers and the measured values as trimmed texts. */
export type MedicalRecordInput = {
  hasIdentificationLabel?: boolean;
  hasLateralityLabel?: boolean;
  hearingAidRemoved?: boolean;
  adornmentsRemoved?: boolean;
  isFasting?: boolean;
  hasHypertension?: boolean;
  hasDiabetes?: boolean;
  usesInsulin?: boolean;
  hadHeartAttack?: boolean;
  heartAttackOver6MonthsAgo?: boolean;
  hadStroke?: boolean;
  strokeOver6MonthsAgo?: boolean;
  hadHIV?: boolean;
  hadHepatitisB?: boolean;
  eyeDropsApplied?: boolean;
  arterialPressure?: string;
  spo2Percent?: string;
  hgt?: string;
};

export type ObservationInput = {
  observation?: string;
  photo?: string;
};

export type FinishTriageInput = {
  triageId: Int;
  medicalRecord: MedicalRecordInput;
  /** Left out when there is none. */
  observations?: ObservationInput[];
};

export type FinishTriageVariables = {
  finishTriageInput: FinishTriageInput;
};
