import { gql } from "graphql-tag";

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

interface NamedRef {
  id?: number;
  name?: string;
  code?: string;
}

export interface SurgeryMarathonMaterial {
  materialId: number;
  isReceived?: boolean | null;
  nonReceivedReason?: string | null;
  isDispatched?: boolean | null;
  nonDispatchedReason?: string | null;
  material?: {
    id: number;
    name?: string;
    photo?: string | null;
    barcode?: string;
    itemsCount?: number | null;
    materialType?: NamedRef;
    status?: NamedRef;
    location?: NamedRef;
  };
}

export interface CommonSurgeryMarathon {
  id: number;
  startedAt?: string | null;
  finishedAt?: string | null;
  dispatchDate?: string | null;
  surgeriesCount?: number | null;
  receivedMaterialsCount?: number | null;
  nonReceivedMaterialsCount?: number | null;
  dispatchedMaterialsCount?: number | null;
  nonDispatchedMaterialsCount?: number | null;
  startedByUser?: NamedRef | null;
  finishedByUser?: NamedRef | null;
  location?: NamedRef | null;
  materials?: SurgeryMarathonMaterial[] | null;
}

export interface SurgeryMarathon extends CommonSurgeryMarathon {
  previousMarathon?: CommonSurgeryMarathon | null;
}
