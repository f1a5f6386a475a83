import { gql } from "graphql-tag";
import { EQUIPMENT_BATCH_COMMON_FIELDS, EQUIPMENT_COMMON_FIELDS, EQUIPMENT_FULL_FIELDS } from "../fragments/equipment";
import { MATERIAL_FULL_FIELDS } from "../fragments/materials";

export const EQUIPMENTS_WITH_PAGINATION = gql`
  query EquipmentsWithPagination($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    equipmentsWithPagination(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list {
        ...EquipmentCommonFields
      }
    }
  }
  ${EQUIPMENT_COMMON_FIELDS}
`;

export const EQUIPMENTS_LIGHT = gql`
  query EquipmentsLight {
    equipments {
      id
      name
    }
  }
`;

export const EQUIPMENT = gql`
  query Equipment($id: Int!) {
    equipment(id: $id) {
      ...EquipmentFullFields
    }
  }
  ${EQUIPMENT_FULL_FIELDS}
`;

/** Same root field as `Equipment`, with the batches that `batchInclude` chooses and orders. */
export const EQUIPMENT_WITH_BATCHES = gql`
  query EquipmentWithBatches($id: Int!, $batchInclude: JSON) {
    equipment(id: $id, batchInclude: $batchInclude) {
      ...EquipmentFullFields
      equipmentBatches {
        ...EquipmentBatchCommonFields
        materials {
          id
          sequence
          material {
            ...MaterialFullFields
          }
        }
      }
    }
  }
  ${EQUIPMENT_FULL_FIELDS}
  ${EQUIPMENT_BATCH_COMMON_FIELDS}
  ${MATERIAL_FULL_FIELDS}
`;

/** `id` is an equipment's identifier; answers that equipment's last batch number. */
export const BATCH = gql`
  query Batch($id: Int!) {
    batch(id: $id) {
      batch
      sterilizationType {
        id
        name
      }
    }
  }
`;

export const CREATE_EQUIPMENT = gql`
  mutation CreateEquipment($input: CreateEquipmentInput!) {
    createEquipment(createEquipmentInput: $input) {
      id
      name
      license
      photo
      sterilizationTypeId
    }
  }
`;

export const UPDATE_EQUIPMENT = gql`
  mutation UpdateEquipment($input: UpdateEquipmentInput!) {
    updateEquipment(updateEquipmentInput: $input) {
      id
      name
    }
  }
`;

export const DELETE_EQUIPMENT = gql`
  mutation DeleteEquipment($id: Int!) {
    deleteEquipment(id: $id) {
      id
      name
    }
  }
`;

export const EQUIPMENT_BATCHES_WITH_PAGINATION = gql`
  query EquipmentBatchesWithPagination($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    equipmentBatchesWithPagination(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list {
        ...EquipmentBatchCommonFields
        testTypeId
        equipmentId
        reason
        isSuccess
        equipment {
          ...EquipmentCommonFields
        }
        materials {
          id
        }
      }
    }
  }
  ${EQUIPMENT_BATCH_COMMON_FIELDS}
  ${EQUIPMENT_COMMON_FIELDS}
`;

export const BATCHES_BY_EQUIPMENT_WITH_PAGINATION = gql`
  query BatchesByEquipmentWithPagination($id: Int!, $skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    batchesByEquipmentWithPagination(id: $id, skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list {
        ...EquipmentBatchCommonFields
        equipment {
          id
          name
        }
        materials {
          id
        }
      }
    }
  }
  ${EQUIPMENT_BATCH_COMMON_FIELDS}
`;

export const EQUIPMENT_BATCH = gql`
  query EquipmentBatch($id: Int!) {
    equipmentBatch(id: $id) {
      ...EquipmentBatchCommonFields
      previousBatchId
      reason
      isSuccess
      isRetried
      equipment {
        ...EquipmentCommonFields
      }
      materials {
        id
        sequence
        material {
          ...MaterialFullFields
        }
      }
      photos {
        id
        equipmentBatchId
        path
      }
    }
  }
  ${EQUIPMENT_BATCH_COMMON_FIELDS}
  ${EQUIPMENT_COMMON_FIELDS}
  ${MATERIAL_FULL_FIELDS}
`;

export const EQUIPMENT_BATCH_STATUSES = gql`
  query EquipmentBatchStatuses {
    equipmentBatchStatuses {
      id
      name
      code
    }
  }
`;

export const CREATE_EQUIPMENT_BATCH = gql`
  mutation CreateEquipmentBatch($input: CreateEquipmentBatchInput!) {
    createEquipmentBatch(createEquipmentBatchInput: $input) {
      id
    }
  }
`;

export const UPDATE_BATCH_PERIOD = gql`
  mutation UpdateBatchPeriod($input: UpdateBatchPeriodInput!) {
    updateBatchPeriod(updateBatchPeriodInput: $input) {
      id
    }
  }
`;

export const UPDATE_BATCH_STATUS = gql`
  mutation UpdateBatchStatus($input: UpdateBatchStatusInput!) {
    updateBatchStatus(updateBatchStatusInput: $input) {
      id
    }
  }
`;

/** A look-up sent as a mutation: the material with the batch that holds it. */
export const MATERIAL_DETAILS_BY_BARCODE = gql`
  mutation MaterialDetailsByBarcode($barcode: String!) {
    materialDetailsByBarcode(barcode: $barcode) {
      batchStatus
      batch
      equipmentName
      isRetried
      material {
        ...MaterialFullFields
      }
    }
  }
  ${MATERIAL_FULL_FIELDS}
`;
