import { gql } from "graphql-tag";
import { TRIAGE_FIELDS } from "../fragments/patients";

export const ACTIVE_TRIAGE_BY_PATIENT_BARCODE = gql`
  query ActiveTriageByPatientBarcode($barcode: String!) {
    activeTriageByPatientBarcode(barcode: $barcode) {
      ...TriageFields
    }
  }
  ${TRIAGE_FIELDS}
`;

export const PENDING_TRIAGES_WITH_PAGINATION = gql`
  query PendingTriagesWithPagination($where: JSON, $take: Int, $skip: Int, $orderBy: JSON) {
    pendingTriagesWithPagination(where: $where, take: $take, skip: $skip, orderBy: $orderBy) {
      total
      list {
        ...TriageFields
      }
    }
  }
  ${TRIAGE_FIELDS}
`;

export const FINISHED_TRIAGES_WITH_PAGINATION = gql`
  query FinishedTriagesWithPagination($where: JSON, $take: Int, $skip: Int, $orderBy: JSON) {
    finishedTriagesWithPagination(where: $where, take: $take, skip: $skip, orderBy: $orderBy) {
      total
      list {
        ...TriageFields
      }
    }
  }
  ${TRIAGE_FIELDS}
`;

export const INIT_TRIAGE = gql`
  mutation InitTriage($id: Int!) {
    initTriage(id: $id) {
      ...TriageFields
    }
  }
  ${TRIAGE_FIELDS}
`;

export const FINISH_TRIAGE = gql`
  mutation FinishTriage($finishTriageInput: FinishTriageInput!) {
    finishTriage(finishTriageInput: $finishTriageInput) {
      ...TriageFields
    }
  }
  ${TRIAGE_FIELDS}
`;
