import { gql } from "graphql-tag";
import { SURGERY_FIELDS, SURGERY_FULL_FIELDS } from "../fragments/patients";

export const ACTIVE_SURGERY_BY_PATIENT_BARCODE = gql`
  query ActiveSurgeryByPatientBarcode($barcode: String!) {
    activeSurgeryByPatientBarcode(barcode: $barcode) {
      ...SurgeryFields
    }
  }
  ${SURGERY_FIELDS}
`;

export const SURGERY = gql`
  query Surgery($id: Int!, $whereMaterials: JSON, $orderMaterials: JSON) {
    surgery(id: $id, whereMaterials: $whereMaterials, orderMaterials: $orderMaterials) {
      ...SurgeryFullFields
    }
  }
  ${SURGERY_FULL_FIELDS}
`;

/** A plain list, not paged. */
export const SURGERIES_LIGHT = gql`
  query SurgeriesLight($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    surgeriesLight(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      ...SurgeryFields
    }
  }
  ${SURGERY_FIELDS}
`;

export const SURGERIES_WITH_PAGINATION = gql`
  query SurgeriesWithPagination($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    surgeriesWithPagination(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list {
        ...SurgeryFields
      }
    }
  }
  ${SURGERY_FIELDS}
`;

export const PENDING_SURGERIES_WITH_PAGINATION = gql`
  query PendingSurgeriesWithPagination($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    pendingSurgeriesWithPagination(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list {
        ...SurgeryFields
      }
    }
  }
  ${SURGERY_FIELDS}
`;

export const FINISHED_SURGERIES_WITH_PAGINATION = gql`
  query FinishedSurgeriesWithPagination($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    finishedSurgeriesWithPagination(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list {
        ...SurgeryFields
      }
    }
  }
  ${SURGERY_FIELDS}
`;

export const START_SURGERY = gql`
  mutation StartSurgery($id: Int!) {
    startSurgery(id: $id) {
      id
      patient {
        id
        name
      }
    }
  }
`;

export const ADD_MATERIAL_TO_SURGERY = gql`
  mutation AddMaterialToSurgery($id: Int!, $materialId: Int!) {
    addMaterialToSurgery(id: $id, materialId: $materialId) {
      id
      patient {
        id
        name
      }
    }
  }
`;

export const FINISH_SURGERY = gql`
  mutation FinishSurgery($input: FinishSurgeryInput!) {
    finishSurgery(finishSurgeryInput: $input) {
      id
      patient {
        id
        name
      }
    }
  }
`;

export const DISCHARGE_SURGERY = gql`
  mutation DischargeSurgery($input: DischargeSurgeryInput!) {
    dischargeSurgery(dischargeSurgeryInput: $input) {
      id
      patient {
        id
        name
      }
    }
  }
`;

export const CANCEL_SURGERY = gql`
  mutation CancelSurgery($input: CancelSurgeryInput!) {
    cancelSurgery(cancelSurgeryInput: $input) {
      id
      patient {
        id
        name
      }
    }
  }
`;
