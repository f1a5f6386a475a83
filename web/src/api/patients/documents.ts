import { gql } from "graphql-tag";
import { PATIENT_FIELDS } from "../fragments/patients";

export const PATIENT = gql`
  query Patient($id: Int, $barcode: String, $cpf: String, $isActive: Boolean) {
    patient(id: $id, barcode: $barcode, cpf: $cpf, isActive: $isActive) {
      ...PatientFields
    }
  }
  ${PATIENT_FIELDS}
`;

/** Answers `list` before `total`. */
export const PATIENTS = gql`
  query Patients($skip: Int, $take: Int, $where: JSON, $orderBy: JSON, $cursor: JSON, $select: JSON, $omit: JSON, $include: JSON) {
    patients(skip: $skip, take: $take, where: $where, orderBy: $orderBy, cursor: $cursor, select: $select, omit: $omit, include: $include) {
      list {
        ...PatientFields
      }
      total
    }
  }
  ${PATIENT_FIELDS}
`;

export const CREATE_PATIENT_WITH_SURGERY = gql`
  mutation CreatePatientWithSurgery($createPatientWithSurgeryInput: CreatePatientWithSurgeryInput!) {
    createPatientWithSurgery(createPatientWithSurgeryInput: $createPatientWithSurgeryInput) {
      ...PatientFields
    }
  }
  ${PATIENT_FIELDS}
`;

export const UPDATE_PATIENT = gql`
  mutation UpdatePatient($updatePatientInput: UpdatePatientInput!) {
    updatePatient(updatePatientInput: $updatePatientInput) {
      ...PatientFields
    }
  }
  ${PATIENT_FIELDS}
`;

/** Answers the deleted patient's full record. */
export const DELETE_PATIENT = gql`
  mutation DeletePatient($id: Int!) {
    deletePatient(id: $id) {
      ...PatientFields
    }
  }
  ${PATIENT_FIELDS}
`;
