import { gql } from "graphql-tag";
import type { ChoiceListElement, MaterialLocation, MaterialStatus, MaterialTypeRecord, PersonRecord } from "../commonRecords";
import type { DateTime, Int, Json } from "../scalars";

export const MATERIAL_COMMON_FIELDS = gql`
  fragment MaterialCommonFields on MaterialFull {
    id
    referenceId
    barcode
    name
    photo
    itemsCount
    status {
      id
      name
      code
      variant
    }
    location {
      id
      name
      code
    }
  }
`;

export const MATERIAL_FULL_FIELDS = gql`
  fragment MaterialFullFields on MaterialFull {
    ...MaterialCommonFields
    materialId
    description
    hasDivergence
    divergenceReason
    reference
    materialType {
      id
      name
      code
    }
  }
  ${MATERIAL_COMMON_FIELDS}
`;

export const EXTERNAL_MATERIAL_FIELDS = gql`
  fragment ExternalMaterialFields on ExternalMaterial {
    id
    name
    barcode
    materialId
    materialTypeDetail
    description
    photo
    hasDivergence
    divergenceReason
    createdAt
    externalMaterialType {
      id
      name
      code
    }
    sterilizationType {
      id
      name
    }
    photos {
      id
      photo
      order
    }
    location {
      id
      name
      code
    }
    status {
      id
      name
      code
      variant
    }
    materialType {
      code
      name
    }
  }
`;

export const ITEM_FIELDS = gql`
  fragment ItemFields on Item {
    id
    materialId
    name
    description
    supplier
    doctor
    photo
    barcode
    score
    itemsCount
    arsenalType {
      id
      name
    }
    sterilizationType {
      id
      name
    }
    itemType {
      id
      name
    }
    location {
      id
      name
      code
    }
    status {
      id
      name
      code
      variant
    }
    materialType {
      code
      name
    }
  }
`;

export const ITEM_FULL_FIELDS = gql`
  fragment ItemFullFields on Item {
    ...ItemFields
    linkedItem {
      items {
        id
        name
        description
        supplier
        doctor
        photo
        barcode
      }
    }
  }
  ${ITEM_FIELDS}
`;

export const KIT_COMMON_FIELDS = gql`
  fragment KitCommonFields on Kit {
    id
    materialId
    name
    description
    supplier
    doctor
    photo
    barcode
    score
    hasDivergence
    divergenceReason
    itemsCount
    materialType {
      code
      name
    }
    material {
      id
      barcode
    }
    arsenalType {
      id
      name
    }
    sterilizationType {
      id
      name
    }
    medicalSpecialties {
      id
      name
    }
  }
`;

export const KIT_FIELDS = gql`
  fragment KitFields on Kit {
    ...KitCommonFields
    status {
      id
      name
      code
      variant
    }
    location {
      id
      name
    }
  }
  ${KIT_COMMON_FIELDS}
`;

export const KIT_ITEM_COMMON_FIELDS = gql`
  fragment KitItemCommonFields on KitItem {
    id
    barcode
    name
    shortName
    photo
    isPackage
    itemType {
      id
      name
    }
    packageType {
      id
      name
    }
  }
`;

export const KIT_WITH_ITEMS_FIELDS = gql`
  fragment KitWithItemsFields on Kit {
    kitItems {
      ...KitItemCommonFields
    }
  }
  ${KIT_ITEM_COMMON_FIELDS}
`;

export const KIT_ITEM_FULL_FIELDS = gql`
  fragment KitItemFullFields on KitItem {
    id
    barcode
    name
    shortName
    photo
    isPackage
    status {
      name
      variant
    }
    itemType {
      id
      name
    }
    packageType {
      id
      name
    }
    materialType {
      code
      name
    }
  }
`;

export const MANUAL_LABEL_COMMON_FIELDS = gql`
  fragment ManualLabelCommonFields on ManualLabel {
    id
    name
    observation
    barcode
    sequence
    createdAt
    updatedAt
    materialType {
      code
      name
    }
  }
`;

export const MATERIAL_HISTORY_FIELDS = gql`
  fragment MaterialHistoryFields on MaterialHistory {
    id
    isSuccess
    oldData
    newData
    materialId
    createdAt
    material {
      ...MaterialFullFields
    }
    historyType {
      id
      code
      name
      color
      description
    }
    createdByUser {
      id
      name
      photo
    }
  }
  ${MATERIAL_FULL_FIELDS}
`;

export const MATERIAL_HISTORY_FIELDS_WITHOUT_MATERIAL = gql`
  fragment MaterialHistoryFieldsWithoutMaterial on MaterialHistory {
    id
    isSuccess
    oldData
    newData
    materialId
    createdAt
    historyType {
      id
      code
      name
      color
      description
    }
    createdByUser {
      id
      name
      photo
    }
  }
`;

/** `MaterialCommonFields`. */
export interface MaterialCommon {
  id: Int;
  referenceId?: Int | null;
  barcode?: string | null;
  name?: string | null;
  photo?: string | null;
  itemsCount?: Int | null;
  status?: MaterialStatus | null;
  location?: MaterialLocation | null;
}

/** The generic material of any type, `MaterialFull` through `MaterialFullFields`. */
export interface MaterialFull extends MaterialCommon {
  materialId?: Int | null;
  description?: string | null;
  hasDivergence?: boolean | null;
  divergenceReason?: string | null;
  /** The type-specific record (`kitItems`, `kit`, `linkedItem`, `hasDivergence`, ...). */
  reference?: Record<string, unknown> | null;
  materialType?: MaterialTypeRecord | null;
}

export interface ExternalMaterialPhoto {
  id: Int;
  photo?: string | null;
  order?: Int | null;
}

/** `ExternalMaterialFields`. */
export interface ExternalMaterial {
  id: Int;
  name?: string | null;
  barcode?: string | null;
  materialId?: Int | null;
  materialTypeDetail?: string | null;
  description?: string | null;
  photo?: string | null;
  hasDivergence?: boolean | null;
  divergenceReason?: string | null;
  createdAt?: DateTime | null;
  externalMaterialType?: ChoiceListElement | null;
  sterilizationType?: ChoiceListElement | null;
  photos?: ExternalMaterialPhoto[] | null;
  location?: MaterialLocation | null;
  status?: MaterialStatus | null;
  materialType?: MaterialTypeRecord | null;
}

/** `ItemFields`, and with `linkedItem` `ItemFullFields`. */
export interface Item {
  id: Int;
  materialId?: Int | null;
  name?: string | null;
  description?: string | null;
  supplier?: string | null;
  doctor?: string | null;
  photo?: string | null;
  barcode?: string | null;
  score?: number | null;
  itemsCount?: Int | null;
  arsenalType?: ChoiceListElement | null;
  sterilizationType?: ChoiceListElement | null;
  itemType?: ChoiceListElement | null;
  location?: MaterialLocation | null;
  status?: MaterialStatus | null;
  materialType?: MaterialTypeRecord | null;
  linkedItem?: { items?: Partial<Item>[] | null } | null;
}

/** `KitItemCommonFields` or `KitItemFullFields`; `kit` where `KitItem` selects it. */
export interface KitItem {
  id: Int;
  barcode?: string | null;
  name?: string | null;
  shortName?: string | null;
  photo?: string | null;
  isPackage?: boolean | null;
  status?: MaterialStatus | null;
  itemType?: ChoiceListElement | null;
  packageType?: ChoiceListElement | null;
  materialType?: MaterialTypeRecord | null;
  kit?: Partial<Kit> | null;
}

/** `KitCommonFields`, `KitFields`, and with `kitItems` `KitWithItemsFields`. */
export interface Kit {
  id: Int;
  materialId?: Int | null;
  name?: string | null;
  description?: string | null;
  supplier?: string | null;
  doctor?: string | null;
  photo?: string | null;
  barcode?: string | null;
  score?: number | null;
  hasDivergence?: boolean | null;
  divergenceReason?: string | null;
  itemsCount?: Int | null;
  materialType?: MaterialTypeRecord | null;
  material?: { id: Int; barcode?: string | null } | null;
  arsenalType?: ChoiceListElement | null;
  sterilizationType?: ChoiceListElement | null;
  medicalSpecialties?: ChoiceListElement[] | null;
  status?: MaterialStatus | null;
  location?: MaterialLocation | null;
  kitItems?: Partial<KitItem>[] | null;
}

/** `ManualLabelCommonFields`. */
export interface ManualLabel {
  id: Int;
  name?: string | null;
  observation?: string | null;
  barcode?: string | null;
  sequence?: Int | null;
  createdAt?: DateTime | null;
  updatedAt?: DateTime | null;
  materialType?: MaterialTypeRecord | null;
}

/** `historyType` of a history entry; `code` is an `EntityHistoryTypeEnum` value. */
export interface HistoryType {
  id: Int;
  code?: string | null;
  name?: string | null;
  color?: string | null;
  description?: string | null;
}

/** `MaterialHistoryFields` (with `material`) or `MaterialHistoryFieldsWithoutMaterial`. */
export interface MaterialHistory {
  id: Int;
  isSuccess?: boolean | null;
  /** The material's data before the change. */
  oldData?: Json;
  /** The material's data after it; may hold `data` with `createdKitItems`, `updatedKitItems`, `deletedKitItems`. */
  newData?: Json;
  materialId?: Int | null;
  createdAt?: DateTime | null;
  material?: MaterialFull | null;
  historyType?: HistoryType | null;
  createdByUser?: PersonRecord | null;
}
