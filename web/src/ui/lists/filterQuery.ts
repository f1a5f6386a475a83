import type { DocumentNode } from "graphql";
import { containsText } from "../helpers/text";

/** One chosen value of a filter: the row's id (or a code), its name, and what else the row carried. */
export interface FilterSelection {
  value?: number | string;
  label?: string;
  code?: string;
  /** A ready-made piece of `where` that this selection stands for. */
  query?: Record<string, unknown>;
  [member: string]: unknown;
}

/** Option name → its selections. */
export type SelectedFilters = Record<string, FilterSelection[]>;

/** One filterable field of a list, in the filter dialog's order. */
export interface FilterOption {
  name: string;
  label: string;
  placeholder?: string;
  /** The list query whose rows are the choices. */
  query?: DocumentNode;
  variables?: Record<string, unknown>;
  isEnum?: boolean;
  isArray?: boolean;
  /** Selections applied when the list mounts. */
  defaultValue?: FilterSelection[];
  target?: string;
}

export type SearchFilterType = "contains" | "equals";

export interface SearchField {
  fieldName: string;
  filterType: SearchFilterType;
}

export const DEFAULT_SEARCH_FIELDS: SearchField[] = [{ fieldName: "name", filterType: "contains" }];

export type WhereQuery = Record<string, unknown>;

function isRelationName(name: string): boolean {
  return name.endsWith("Id") || name.endsWith("By");
}

/** A text that reads as a number (digits, sign, decimal point) becomes that number. */
function numericOrText(text: string): number | string {
  const number = Number(text);
  return text !== "" && Number.isFinite(number) ? number : text;
}

/** The back-end condition of the search text: only the first search field is sent. */
export function buildSearchQuery(searchTerm: string | undefined, searchFields: SearchField[] = DEFAULT_SEARCH_FIELDS): WhereQuery {
  const term = (searchTerm ?? "").trim();
  const field = searchFields[0];
  if (term === "" || !field) return {};
  const value = field.filterType === "equals" ? numericOrText(term) : term;
  return { [field.fieldName]: { [field.filterType]: value } };
}

/** The `where` of the back-end's paged queries, from the selected filters and the search condition. */
export function buildWhere(selected: SelectedFilters, options: FilterOption[] = [], searchQuery: WhereQuery = {}): WhereQuery {
  const where: WhereQuery = {};
  for (const [name, selections] of Object.entries(selected)) {
    if (!selections || selections.length === 0) continue;
    const option = options.find((entry) => entry.name === name);
    if (isRelationName(name)) {
      where[name] = { in: selections.map((selection) => selection.value) };
    } else if (option?.isEnum) {
      where[name] = { in: selections.map((selection) => selection.code ?? selection.value) };
    } else if (option?.isArray) {
      where[name] = { some: { id: { in: selections.map((selection) => selection.value) } } };
    } else if (selections.length === 1 && selections[0].query) {
      Object.assign(where, selections[0].query);
    } else if (selections.length === 1 && selections[0].value !== undefined) {
      where[name] = selections[0].value;
    }
  }
  return { ...where, ...searchQuery };
}

function fieldMatches(row: Record<string, unknown>, field: SearchField, term: string): boolean {
  const value = row[field.fieldName];
  if (field.filterType === "equals") return value !== undefined && value !== null && String(value) === term;
  return typeof value === "string" && containsText(value, term);
}

/** A loaded list filtered by the search text: any search field may match. */
export function applySearchTo<T>(list: T[] | null | undefined, searchTerm: string | undefined, searchFields: SearchField[] = DEFAULT_SEARCH_FIELDS): T[] {
  if (!list) return [];
  if (!searchTerm || searchTerm.trim() === "") return list;
  return list.filter((row) => searchFields.some((field) => fieldMatches((row ?? {}) as Record<string, unknown>, field, searchTerm)));
}

/** `skip` and `take` of a page (pages count from 1). */
export function pageWindow(page: number, itemsPerPage: number): { skip: number; take: number } {
  return { skip: itemsPerPage * (Math.max(1, page) - 1), take: itemsPerPage };
}
