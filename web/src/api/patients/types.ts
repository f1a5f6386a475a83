import type { EyeSideEnum } from "../enums";
import type { Int, LookupVariables } from "../scalars";

/** `Patient`: by `id`, by `cpf` with `isActive`, or by the wristband's `barcode`. */
export type PatientVariables = LookupVariables & {
  cpf?: string;
  isActive?: boolean;
};

export type PatientInput = {
  /** Digits only. */
  cpf: string;
  name: string;
  /** Year-month-day. */
  birthDate: string;
  hasPlan: boolean;
  /** Null without a health plan. */
  plan: string | null;
  /** Trimmed; left out when empty. */
  observation?: string;
};

export type PatientSurgeryInput = {
  surgeryTypeId: Int;
  /** Trimmed; only when not empty. */
  surgeryTypeObservation?: string;
  eye: EyeSideEnum;
};

export type CreatePatientWithSurgeryVariables = {
  createPatientWithSurgeryInput: { patient: PatientInput; surgery: PatientSurgeryInput };
};

export type UpdatePatientVariables = {
  updatePatientInput: PatientInput & { id: Int };
};
