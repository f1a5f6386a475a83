import { gql } from "graphql-tag";
import type { ChoiceListElement } from "../commonRecords";
import type { EquipmentBatchStatusEnum } from "../enums";
import type { DateTime, Int } from "../scalars";
import { MATERIAL_FULL_FIELDS, type MaterialFull } from "./materials";

export const EQUIPMENT_COMMON_FIELDS = gql`
  fragment EquipmentCommonFields on Equipment {
    id
    name
    license
    photo
    lastBatch
    createdAt
    sterilizationType {
      id
      name
    }
  }
`;

export const EQUIPMENT_BATCH_COMMON_FIELDS = gql`
  fragment EquipmentBatchCommonFields on EquipmentBatch {
    id
    batch
    startDate
    endDate
    expirationDate
    status
    createdAt
    isCycleFinished
    testRoutine {
      id
      name
    }
  }
`;

export const EQUIPMENT_FULL_FIELDS = gql`
  fragment EquipmentFullFields on Equipment {
    ...EquipmentCommonFields
    lastEquipmentBatch {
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
  ${EQUIPMENT_COMMON_FIELDS}
  ${EQUIPMENT_BATCH_COMMON_FIELDS}
  ${MATERIAL_FULL_FIELDS}
`;

/** A material of a batch: `material` is the generic material record. */
export interface EquipmentBatchMaterial {
  id: Int;
  sequence?: Int | null;
  material?: MaterialFull | null;
}

/** An evidence photo of a batch; `path` is an upload path. */
export interface EquipmentBatchPhoto {
  id: Int;
  equipmentBatchId?: Int | null;
  path?: string | null;
}

/** `EquipmentBatchCommonFields` and the members the batch documents add. */
export interface EquipmentBatch {
  id: Int;
  batch?: Int | string | null;
  startDate?: DateTime | null;
  endDate?: DateTime | null;
  expirationDate?: DateTime | null;
  status?: EquipmentBatchStatusEnum | null;
  createdAt?: DateTime | null;
  isCycleFinished?: boolean | null;
  testRoutine?: ChoiceListElement | null;
  testTypeId?: Int | null;
  equipmentId?: Int | null;
  previousBatchId?: Int | null;
  reason?: string | null;
  isSuccess?: boolean | null;
  isRetried?: boolean | null;
  equipment?: Partial<Equipment> | null;
  materials?: EquipmentBatchMaterial[] | null;
  photos?: EquipmentBatchPhoto[] | null;
}

/** `EquipmentCommonFields`, with `EquipmentFullFields` the last batch, with `EquipmentWithBatches` the batches. */
export interface Equipment {
  id: Int;
  name?: string | null;
  license?: string | null;
  photo?: string | null;
  lastBatch?: Int | null;
  createdAt?: DateTime | null;
  sterilizationType?: ChoiceListElement | null;
  sterilizationTypeId?: Int | null;
  lastEquipmentBatch?: EquipmentBatch | null;
  equipmentBatches?: EquipmentBatch[] | null;
}
