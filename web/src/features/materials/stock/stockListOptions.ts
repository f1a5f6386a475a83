import {
  ARSENAL_TYPES,
  EXTERNAL_MATERIAL_TYPES,
  ITEM_TYPES,
  LOCATIONS,
  MATERIAL_HISTORY_TYPES,
  MATERIAL_STATUSES,
  MEDICAL_SPECIALTIES,
  PACKAGE_TYPES,
  STERILIZATION_TYPES,
  USERS,
} from "../../../api/choiceLists/documents";
import { t } from "../../../app/i18n/t";
import { selectTypePlaceholder } from "../../../app/i18n/translate";
import type { FilterOption } from "../../../ui/lists/filterQuery";
import { DEFAULT_ORDER_OPTIONS, orderOption, type OrderOptions } from "../../../ui/lists/orderOptions";

// Placeholders are read once, when the page loads, as the list kit expects.
const ARSENAL_TYPE: FilterOption = {
  name: "arsenalTypeId",
  label: "arsenalType",
  placeholder: selectTypePlaceholder("label:one:masc", "label:type"),
  query: ARSENAL_TYPES,
};
const STERILIZATION_TYPE: FilterOption = {
  name: "sterilizationTypeId",
  label: "sterilizationType",
  placeholder: selectTypePlaceholder("label:one:masc", "label:type"),
  query: STERILIZATION_TYPES,
};
const STATUS: FilterOption = {
  name: "statusId",
  label: "status",
  placeholder: selectTypePlaceholder("label:one:masc", "label:status"),
  query: MATERIAL_STATUSES,
};
const LOCATION: FilterOption = {
  name: "locationId",
  label: "location",
  placeholder: selectTypePlaceholder("label:article:fem", "label:location"),
  query: LOCATIONS,
};

export const MATERIAL_FILTER_OPTIONS: FilterOption[] = [ARSENAL_TYPE, STERILIZATION_TYPE, STATUS, LOCATION];

export const KIT_FILTER_OPTIONS: FilterOption[] = [
  ARSENAL_TYPE,
  {
    name: "medicalSpecialties",
    label: "medicalSpecialty",
    placeholder: selectTypePlaceholder("label:one:fem", "label:specialty"),
    query: MEDICAL_SPECIALTIES,
    isArray: true,
  },
  STERILIZATION_TYPE,
  STATUS,
  LOCATION,
];

export const KIT_ITEM_FILTER_OPTIONS: FilterOption[] = [
  { name: "itemTypeId", label: "itemType", placeholder: selectTypePlaceholder("label:one:masc", "label:itemType"), query: ITEM_TYPES },
  { name: "packageTypeId", label: "packageType", placeholder: selectTypePlaceholder("label:one:fem", "label:packageType"), query: PACKAGE_TYPES },
];

export const EXTERNAL_MATERIAL_FILTER_OPTIONS: FilterOption[] = [
  {
    name: "externalMaterialTypeId",
    label: "externalMaterialType",
    placeholder: selectTypePlaceholder("label:one:masc", "label:type"),
    query: EXTERNAL_MATERIAL_TYPES,
  },
  STERILIZATION_TYPE,
];

export const HISTORY_FILTER_OPTIONS: FilterOption[] = [
  { name: "historyTypeId", label: "historyType", placeholder: selectTypePlaceholder("label:article:masc", "label:historyType"), query: MATERIAL_HISTORY_TYPES },
  { name: "createdBy", label: "responsible", placeholder: selectTypePlaceholder("label:article:masc", "label:responsible"), query: USERS },
];

export const KIT_ORDER_OPTIONS: OrderOptions = {
  ...DEFAULT_ORDER_OPTIONS,
  kitItemsAsc: orderOption("kitItemsAsc", { kitItems: { _count: "asc" } }),
  kitItemsDesc: orderOption("kitItemsDesc", { kitItems: { _count: "desc" } }),
};

export const EXTERNAL_MATERIAL_ORDER_OPTIONS: OrderOptions = { ...DEFAULT_ORDER_OPTIONS };

export const HISTORY_ORDER_OPTIONS: OrderOptions = {
  nameAsc: orderOption("nameAsc", { historyType: { name: "asc" } }),
  nameDesc: orderOption("nameDesc", { historyType: { name: "desc" } }),
  updatedAtAsc: orderOption("updatedAtAsc", { createdAt: "asc" }),
  updatedAtDesc: orderOption("updatedAtDesc", { createdAt: "desc" }),
};

/** The item list's kind choice: each carries the piece of `where` it stands for. */
export interface ItemKindOption {
  value: string;
  readonly label: string;
  query: Record<string, unknown>;
}

const itemKind = (value: string, captionKey: string, query: Record<string, unknown>): ItemKindOption => ({
  value,
  query,
  get label() {
    return t(captionKey);
  },
});

export const ITEM_KIND_OPTIONS: ItemKindOption[] = [
  itemKind("normal", "placeholder:itemsType:normal", { linkedItem: { is: null } }),
  itemKind("linkedItems", "placeholder:itemsType:linked", { linkedItem: { isNot: null } }),
];
