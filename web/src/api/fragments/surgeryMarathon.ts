import { gql } from "graphql-tag";
import type { MaterialLocation, MaterialStatus, MaterialTypeRecord, PersonRecord } from "../commonRecords";
import type { DateTime, Int } from "../scalars";

export const COMMON_SURGERY_MARATHON_FIELDS = gql`
  fragment CommonSurgeryMarathonFields on SurgeryMarathon {
    id
    startedAt
    finishedAt
    dispatchDate
    surgeriesCount
    receivedMaterialsCount
    nonReceivedMaterialsCount
    dispatchedMaterialsCount
    nonDispatchedMaterialsCount
    startedByUser {
      id
      name
    }
    finishedByUser {
      id
      name
    }
    location {
      id
      code
      name
    }
    materials {
      materialId
      isReceived
      nonReceivedReason
      isDispatched
      nonDispatchedReason
      material {
        id
        name
        photo
        barcode
        itemsCount
        materialType {
          code
          name
        }
        status {
          code
          name
        }
        location {
          code
          name
        }
      }
    }
  }
`;

export const SURGERY_MARATHON_FIELDS = gql`
  fragment SurgeryMarathonFields on SurgeryMarathon {
    ...CommonSurgeryMarathonFields
    previousMarathon {
      ...CommonSurgeryMarathonFields
    }
  }
  ${COMMON_SURGERY_MARATHON_FIELDS}
`;

/** A material of a marathon with its receipt and dispatch flags and reasons. */
export interface SurgeryMarathonMaterial {
  materialId: Int;
  isReceived?: boolean | null;
  nonReceivedReason?: string | null;
  isDispatched?: boolean | null;
  nonDispatchedReason?: string | null;
  material?: {
    id: Int;
    name?: string | null;
    photo?: string | null;
    barcode?: string | null;
    itemsCount?: Int | null;
    materialType?: MaterialTypeRecord | null;
    status?: MaterialStatus | null;
    location?: MaterialLocation | null;
  } | null;
}

/** `CommonSurgeryMarathonFields`. */
export interface CommonSurgeryMarathon {
  id: Int;
  startedAt?: DateTime | null;
  finishedAt?: DateTime | null;
  dispatchDate?: DateTime | null;
  surgeriesCount?: Int | null;
  receivedMaterialsCount?: Int | null;
  nonReceivedMaterialsCount?: Int | null;
  dispatchedMaterialsCount?: Int | null;
  nonDispatchedMaterialsCount?: Int | null;
  startedByUser?: PersonRecord | null;
  finishedByUser?: PersonRecord | null;
  location?: MaterialLocation | null;
  materials?: SurgeryMarathonMaterial[] | null;
}

/** `SurgeryMarathonFields`: the marathon with the one before it. */
export interface SurgeryMarathon extends CommonSurgeryMarathon {
  previousMarathon?: CommonSurgeryMarathon | null;
}
