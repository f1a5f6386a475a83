import { EQUIPMENTS_LIGHT, EQUIPMENT_BATCH_STATUSES } from "../../../api/equipment/documents";
import { TEST_ROUTINES } from "../../../api/choiceLists/documents";
import { t } from "../../../app/i18n/t";
import { selectTypePlaceholder } from "../../../app/i18n/translate";
import { digitsOnlyInput } from "../../../ui/form/inputHelpers";
import type { FilterOption, SearchField } from "../../../ui/lists/filterQuery";
import { orderOption, type OrderOptions } from "../../../ui/lists/orderOptions";

// Labels are read once, when the page loads, as the list kit expects.
export const BATCH_FILTER_OPTIONS: FilterOption[] = [
  { name: "testRoutineId", label: "routineType", placeholder: selectTypePlaceholder("label:one:masc", "label:type"), query: TEST_ROUTINES },
  { name: "status", label: "status", placeholder: selectTypePlaceholder("label:one:masc", "label:status"), query: EQUIPMENT_BATCH_STATUSES, isEnum: true },
];

export const BATCH_HISTORY_FILTER_OPTIONS: FilterOption[] = [
  ...BATCH_FILTER_OPTIONS,
  { name: "equipmentId", label: "equipment", placeholder: selectTypePlaceholder("label:one:masc", "label:equipment"), query: EQUIPMENTS_LIGHT },
];

export const BATCH_ORDER_OPTIONS: OrderOptions = {
  createdAtDesc: orderOption("createdAtDesc", { createdAt: "desc" }),
  createdAtAsc: orderOption("createdAtAsc", { createdAt: "asc" }),
};

export const BATCH_SEARCH_FIELDS: SearchField[] = [{ fieldName: "batch", filterType: "contains" }];

/** The search bar of a batch list: its placeholder, and digits only, typed on the digits pad. */
export const BATCH_SEARCH_BAR_PROPS = { placeholder: t("action:searchBatch"), inputMode: "numeric", onInput: digitsOnlyInput } as const;
