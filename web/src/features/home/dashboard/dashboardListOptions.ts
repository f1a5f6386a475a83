import { ARSENAL_TYPES, LOCATIONS, MATERIAL_TYPES_WITHOUT_RESTRICTED } from "../../../api/choiceLists/documents";
import { t } from "../../../app/i18n/t";
import { selectTypePlaceholder } from "../../../app/i18n/translate";
import type { FilterOption } from "../../../ui/lists/filterQuery";
import { DEFAULT_ORDER_OPTIONS, type OrderOptions } from "../../../ui/lists/orderOptions";

const TYPE_PLACEHOLDER = () => selectTypePlaceholder("label:one:masc", "label:type");

function filterOptions(locationVariables?: Record<string, unknown>): FilterOption[] {
  return [
    { name: "materialTypeId", label: "materialType", placeholder: TYPE_PLACEHOLDER(), query: MATERIAL_TYPES_WITHOUT_RESTRICTED },
    { name: "arsenalTypeId", label: "arsenalType", placeholder: TYPE_PLACEHOLDER(), query: ARSENAL_TYPES },
    {
      name: "locationId",
      label: "location",
      placeholder: selectTypePlaceholder("label:article:fem", "label:location"),
      query: LOCATIONS,
      variables: locationVariables,
    },
  ];
}

export const STOCK_FILTER_OPTIONS = filterOptions();

/** Only the surgery rooms and the units hold materials "in surgery". */
export const SURGERY_ROOM_FILTER_OPTIONS = filterOptions({
  where: { OR: [{ profile: { isSurgeryRoom: true } }, { profile: { isUnit: true } }] },
});

export const MATERIAL_ORDER_OPTIONS: OrderOptions = {
  status: { value: "status", label: t("label:status"), query: { status: { code: "asc" } } },
  materialType: { value: "materialType", label: t("label:materialType"), query: { materialType: { code: "asc" } } },
  ...DEFAULT_ORDER_OPTIONS,
};

/** The stock view of a listed material, returning here; nothing for a row without a type. */
export function stockViewPath(
  row: { id?: number | string | null; referenceId?: number | string | null; materialType?: { code?: string | null } | null },
  backUrl: string,
): string | undefined {
  const code = row.materialType?.code;
  if (!code) return undefined;
  const type = code.toLowerCase().replace(/_/g, "-");
  return `/stock-view/${type}/${row.referenceId ?? ""}/${row.id ?? ""}?backUrl=${encodeURIComponent(backUrl)}`;
}
