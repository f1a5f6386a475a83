import type { Surgery } from "../../../api/fragments/patients";
import type { FinishSurgeryInput } from "../../../api/surgery/types";
import type { MedicalRecordInput, ObservationInput } from "../../../api/triage/types";
import { pickSchemaFields } from "../../../ui/form/schemaHelpers";
import { toIds } from "../../../ui/helpers/text";
import type { MedicalRecordFormValues, ObservationValue } from "../../../ui/patients/medicalRecordForm";
import { surgerySummary } from "../../../ui/patients/patientSummary";
import { getSurgeryTypeName, getSurgeryTypeObservation, isOtherOptionSelected } from "../../../ui/patients/surgeryNaming";
import { MEDICAL_RECORD_SCHEMA, SURGERY_TEAM_SCHEMA } from "./medicalRecordSchema";

export type SurgeryTeamValues = Record<"surgeonId" | "instrumentalistUsers" | "circulatingUsers" | "cmeUsers" | "assessmentUsers" | "triageUsers", number[]>;

export type SurgeryFormValues = SurgeryTeamValues &
  MedicalRecordFormValues & {
    id: number;
    materials?: { id: number }[];
  };

const LEFT_OUT_OF_RECORD = ["id", "observations", "stroke", "currentObservationText", "currentObservationPhoto"];

function newObservations(observations: ObservationValue[]): ObservationInput[] {
  return observations
    .filter((observation) => observation.isNew)
    .map(({ text, photo }) => {
      const trimmed = (text ?? "").trim();
      return { ...(trimmed ? { observation: trimmed } : {}), ...(photo ? { photo } : {}) };
    });
}

export const SurgeryConverter = {
  isOtherOptionSelected,
  getSurgeryTypeName,
  getSurgeryTypeObservation,
  toSummaryFormat: (surgery: Surgery | null | undefined) => surgerySummary(surgery),

  /** The surgery start wizard's values as `FinishSurgeryInput`. */
  toApiFormat(values: SurgeryFormValues): FinishSurgeryInput {
    const team = pickSchemaFields(SURGERY_TEAM_SCHEMA, values) as Partial<SurgeryTeamValues> & { id?: number };
    const record = pickSchemaFields(MEDICAL_RECORD_SCHEMA, values, false) as Partial<MedicalRecordFormValues>;
    const medicalRecord = Object.fromEntries(Object.entries(record).filter(([name]) => !LEFT_OUT_OF_RECORD.includes(name))) as MedicalRecordInput;
    medicalRecord.hadStroke = values.stroke?.has ?? false;
    medicalRecord.strokeOver6MonthsAgo = values.stroke?.overSixMonths ?? false;
    const observations = values.observations ?? [];
    return {
      ...(team as SurgeryTeamValues),
      id: values.id,
      surgeonId: values.surgeonId?.[0],
      materialIds: toIds(values.materials ?? []),
      medicalRecord,
      ...(observations.length > 0 ? { observations: newObservations(observations) } : {}),
    };
  },
};
