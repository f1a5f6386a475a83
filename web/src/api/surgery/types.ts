import type { MedicalRecordInput, ObservationInput } from "../triage/types";
import type { FilterObject, Int } from "../scalars";

export type SurgeryVariables = {
  id: Int;
  whereMaterials?: FilterObject;
  orderMaterials?: FilterObject;
};

export type AddMaterialToSurgeryVariables = {
  /** The surgery. */
  id: Int;
  /** The material's `id` as the available-material look-up answered it. */
  materialId: Int;
};

export type FinishSurgeryInput = {
  id: Int;
  surgeonId: Int;
  instrumentalistUsers: Int[];
  circulatingUsers: Int[];
  cmeUsers: Int[];
  assessmentUsers: Int[];
  triageUsers: Int[];
  materialIds: Int[];
  medicalRecord: MedicalRecordInput;
  /** Only those added in this step. */
  observations?: ObservationInput[];
};

export type DischargeSurgeryInput = {
  id: Int;
  arterialPressure: string;
  spo2Percent: number;
  observation?: string;
  dischargeCompanion: string;
  /** The companion's signature as a PNG data URL. */
  signature: string;
};

export type CancelSurgeryInput = {
  id: Int;
  /** Trimmed. */
  cancellationReason: string;
};

/** What the surgical process's mutations answer. */
export interface SurgeryConfirmation {
  id: Int;
  patient?: { id: Int; name?: string | null } | null;
}
