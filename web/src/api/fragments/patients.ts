import { gql } from "graphql-tag";
import type { MaterialLocation, MaterialStatus, MaterialTypeRecord, PersonRecord } from "../commonRecords";
import type { EyeSideEnum, PatientStatusEnum } from "../enums";
import type { DateTime, Int } from "../scalars";

export const PATIENT_COMMON_FIELDS = gql`
  fragment PatientCommonFields on Patient {
    id
    cpf
    name
    barcode
    birthDate
    hasPlan
    plan
    observation
    surgeriesCount
    currentStatus {
      name
      code
      color
    }
    expiredAt
    createdAt
    updatedAt
    deletedAt
  }
`;

export const SURGERY_COMMON_FIELDS = gql`
  fragment SurgeryCommonFields on Surgery {
    id
    patientId
    surgeryTypeId
    eye
    status
    surgeryTypeObservation
    startedAt
    finishedAt
    dischargedAt
    purgedAt
    createdAt
    observation
    dischargeSignature
    dischargeCompanion
    materialsCount
    isCancelled
    surgeryType {
      id
      name
      color
    }
  }
`;

export const MEDICAL_RECORD_FIELDS = gql`
  fragment MedicalRecordFields on MedicalRecord {
    id
    hasIdentificationLabel
    hasLateralityLabel
    hearingAidRemoved
    adornmentsRemoved
    isFasting
    hasHypertension
    hasDiabetes
    usesInsulin
    hadHeartAttack
    heartAttackOver6MonthsAgo
    hadStroke
    strokeOver6MonthsAgo
    hadHIV
    hadHepatitisB
    eyeDropsApplied
    arterialPressure
    spo2Percent
    hgt
    createdAt
    updatedAt
  }
`;

export const TRIAGE_OBSERVATION_FIELDS = gql`
  fragment TriageObservationFields on TriageObservation {
    id
    observation
    photo
    triageId
    createdAt
  }
`;

export const TRIAGE_COMMON_FIELDS = gql`
  fragment TriageCommonFields on Triage {
    id
    status
    patientId
    medicalRecordId
    createdAt
    startedAt
    finishedAt
    medicalRecord {
      ...MedicalRecordFields
    }
    observations {
      ...TriageObservationFields
    }
  }
  ${MEDICAL_RECORD_FIELDS}
  ${TRIAGE_OBSERVATION_FIELDS}
`;

export const SURGERY_FIELDS = gql`
  fragment SurgeryFields on Surgery {
    ...SurgeryCommonFields
    patient {
      ...PatientCommonFields
    }
    triage {
      ...TriageCommonFields
    }
  }
  ${SURGERY_COMMON_FIELDS}
  ${PATIENT_COMMON_FIELDS}
  ${TRIAGE_COMMON_FIELDS}
`;

export const SURGERY_WITH_MATERIALS = gql`
  fragment SurgeryWithMaterials on Surgery {
    ...SurgeryFields
    materials {
      id
      name
      barcode
      photo
      location {
        name
      }
      status {
        name
        code
        variant
      }
      materialType {
        code
      }
    }
  }
  ${SURGERY_FIELDS}
`;

export const SURGERY_FULL_FIELDS = gql`
  fragment SurgeryFullFields on Surgery {
    ...SurgeryWithMaterials
    surgeon {
      name
    }
    instrumentalistUsers {
      name
    }
    circulatingUsers {
      name
    }
    cmeUsers {
      name
    }
    assessmentUsers {
      name
    }
    triageUsers {
      name
    }
  }
  ${SURGERY_WITH_MATERIALS}
`;

export const PATIENT_FIELDS = gql`
  fragment PatientFields on Patient {
    ...PatientCommonFields
    pendingSurgery {
      ...SurgeryFields
    }
    lastSurgery {
      ...SurgeryFields
    }
  }
  ${PATIENT_COMMON_FIELDS}
  ${SURGERY_FIELDS}
`;

export const TRIAGE_FIELDS = gql`
  fragment TriageFields on Triage {
    ...TriageCommonFields
    surgery {
      ...SurgeryCommonFields
    }
    patient {
      ...PatientCommonFields
    }
  }
  ${TRIAGE_COMMON_FIELDS}
  ${SURGERY_COMMON_FIELDS}
  ${PATIENT_COMMON_FIELDS}
`;

/** `currentStatus` of a patient; `code` is a `PatientStatusEnum` value. */
export interface PatientStatus {
  name?: string | null;
  code?: PatientStatusEnum | null;
  color?: string | null;
}

/** `PatientCommonFields`, and with the two surgeries `PatientFields`. */
export interface Patient {
  id: Int;
  /** The CPF number as text. */
  cpf?: string | null;
  name?: string | null;
  barcode?: string | null;
  birthDate?: DateTime | null;
  hasPlan?: boolean | null;
  plan?: string | null;
  observation?: string | null;
  surgeriesCount?: Int | null;
  currentStatus?: PatientStatus | null;
  expiredAt?: DateTime | null;
  createdAt?: DateTime | null;
  updatedAt?: DateTime | null;
  deletedAt?: DateTime | null;
  pendingSurgery?: Surgery | null;
  lastSurgery?: Surgery | null;
}

/** `MedicalRecordFields`. */
export interface MedicalRecord {
  id: Int;
  hasIdentificationLabel?: boolean | null;
  hasLateralityLabel?: boolean | null;
  hearingAidRemoved?: boolean | null;
  adornmentsRemoved?: boolean | null;
  isFasting?: boolean | null;
  hasHypertension?: boolean | null;
  hasDiabetes?: boolean | null;
  usesInsulin?: boolean | null;
  hadHeartAttack?: boolean | null;
  heartAttackOver6MonthsAgo?: boolean | null;
  hadStroke?: boolean | null;
  strokeOver6MonthsAgo?: boolean | null;
  hadHIV?: boolean | null;
  hadHepatitisB?: boolean | null;
  eyeDropsApplied?: boolean | null;
  arterialPressure?: string | null;
  spo2Percent?: string | null;
  hgt?: string | null;
  createdAt?: DateTime | null;
  updatedAt?: DateTime | null;
}

/** `TriageObservationFields`. */
export interface TriageObservation {
  id: Int;
  observation?: string | null;
  photo?: string | null;
  triageId?: Int | null;
  createdAt?: DateTime | null;
}

/** `TriageCommonFields`, and with its surgery and patient `TriageFields`. */
export interface Triage {
  id: Int;
  /** A text code; "FINISHED" marks a finished triage. */
  status?: string | null;
  patientId?: Int | null;
  medicalRecordId?: Int | null;
  createdAt?: DateTime | null;
  startedAt?: DateTime | null;
  finishedAt?: DateTime | null;
  medicalRecord?: MedicalRecord | null;
  observations?: TriageObservation[] | null;
  surgery?: Surgery | null;
  patient?: Patient | null;
}

/** A material of a surgery as `SurgeryWithMaterials` selects it. */
export interface SurgeryMaterial {
  id: Int;
  name?: string | null;
  barcode?: string | null;
  photo?: string | null;
  location?: MaterialLocation | null;
  status?: MaterialStatus | null;
  materialType?: MaterialTypeRecord | null;
}

/** `SurgeryCommonFields` up to `SurgeryFullFields`. */
export interface Surgery {
  id: Int;
  patientId?: Int | null;
  surgeryTypeId?: Int | null;
  eye?: EyeSideEnum | null;
  status?: string | null;
  surgeryTypeObservation?: string | null;
  startedAt?: DateTime | null;
  finishedAt?: DateTime | null;
  dischargedAt?: DateTime | null;
  purgedAt?: DateTime | null;
  createdAt?: DateTime | null;
  observation?: string | null;
  dischargeSignature?: string | null;
  dischargeCompanion?: string | null;
  materialsCount?: Int | null;
  isCancelled?: boolean | null;
  surgeryType?: { id: Int; name?: string | null; color?: string | null } | null;
  patient?: Patient | null;
  triage?: Triage | null;
  materials?: SurgeryMaterial[] | null;
  surgeon?: PersonRecord | null;
  instrumentalistUsers?: PersonRecord[] | null;
  circulatingUsers?: PersonRecord[] | null;
  cmeUsers?: PersonRecord[] | null;
  assessmentUsers?: PersonRecord[] | null;
  triageUsers?: PersonRecord[] | null;
}
