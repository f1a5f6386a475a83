import { SURGERY_TYPES } from "../../../api/choiceLists/documents";
import { selectTypePlaceholder } from "../../../app/i18n/translate";
import type { FilterOption, WhereQuery } from "../../../ui/lists/filterQuery";
import { DEFAULT_ORDER_OPTIONS, orderOption, type OrderOptions } from "../../../ui/lists/orderOptions";

/** The two sections of the surgery and triage screens; also the value of each collapsible item. */
export enum SectionStatus {
  Pending = "Pending",
  Finished = "Finished",
}

export type SectionScreen = "surgery" | "triage";

export interface SectionDefinition {
  status: SectionStatus;
  title: string;
  emptyText: string;
}

/** Title and empty text of each section, waiting first. */
export const SECTION_DEFINITIONS: Record<SectionScreen, SectionDefinition[]> = {
  surgery: [
    { status: SectionStatus.Pending, title: "surgery:pending", emptyText: "surgery:noPatientPending" },
    { status: SectionStatus.Finished, title: "surgery:finished_other", emptyText: "surgery:noSurgeryDone" },
  ],
  triage: [
    { status: SectionStatus.Pending, title: "triage:noTriage", emptyText: "triage:noPatientPending" },
    { status: SectionStatus.Finished, title: "triage:doneTriage", emptyText: "triage:noTriageDone" },
  ],
};

/** Patients a page in each section. */
export const SECTION_ROWS_PER_PAGE = 4;

/** The surgery-type filter of the patient lists, its choices from `SurgeryTypes`. */
export const surgeryTypeFilter = (): FilterOption => ({
  name: "surgeryTypeId",
  label: "surgeryType",
  placeholder: selectTypePlaceholder("label:one:masc", "label:surgeryType"),
  query: SURGERY_TYPES,
});

/** The list kit's orders, the name ones on the patient's name. */
export const SECTION_ORDER_OPTIONS: OrderOptions = {
  ...DEFAULT_ORDER_OPTIONS,
  nameAsc: orderOption("nameAsc", { patient: { name: "asc" } }),
  nameDesc: orderOption("nameDesc", { patient: { name: "desc" } }),
};

/** Sections without a chosen order show the newest first. */
export const SECTION_DEFAULT_ORDER = { createdAt: "desc" };

/**
 * A section's `where` from the list's filter object: the surgery types chosen (under `surgery`
 * for triages) and the name searched on the patient; every other condition is dropped.
 */
export function sectionWhere(screen: SectionScreen, filters: WhereQuery): WhereQuery {
  const where: WhereQuery = {};
  const types = filters.surgeryTypeId;
  if (types && typeof types === "object" && "in" in types) {
    if (screen === "surgery") where.surgeryTypeId = types;
    else where.surgery = { surgeryTypeId: types };
  }
  const name = filters.name;
  if (name && typeof name === "object" && "contains" in name) where.patient = { name };
  return where;
}

/** The list options both patient-section screens share: surgery-type filter, name orders, 4 rows a page. */
export const sectionFilterProps = () => ({
  filterOptions: [surgeryTypeFilter()],
  orderOptions: SECTION_ORDER_OPTIONS,
  initialItemsPerPage: SECTION_ROWS_PER_PAGE,
});
