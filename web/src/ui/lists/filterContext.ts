import { createContext, useContext } from "react";
import type { FilterOption, FilterSelection, SelectedFilters, WhereQuery } from "./filterQuery";
import type { OrderOption, OrderOptions } from "./orderOptions";
import type { PaginationState } from "./usePagination";
import type { ViewMode } from "./viewMode";

export interface FilterContextValue extends PaginationState {
  searchTerm: string;
  handleSearchChange: (text: string) => void;
  applySearch: <T>(list: T[] | null | undefined) => T[];
  searchBarProps: Record<string, unknown>;
  setSearchBarProps: (props: Record<string, unknown>) => void;
  filterOptions: FilterOption[];
  selectedFilters: SelectedFilters;
  applyFilters: (filters: SelectedFilters) => void;
  removeFilter: (name: string, value: FilterSelection["value"]) => void;
  clearFilters: () => void;
  hasFilters: boolean;
  adjustedFiltersQuery: WhereQuery;
  orderOptions: OrderOptions;
  selectedOrderBy?: OrderOption;
  applyOrderBy: (option?: OrderOption) => void;
  orderBy?: Record<string, unknown>;
  noOrderField?: boolean;
  isDialogFilterOpen: boolean;
  toggleDialogFilter: () => void;
  viewMode: ViewMode;
  toggleViewMode: () => void;
}

export const FilterContext = createContext<FilterContextValue | undefined>(undefined);

export function useFilterContext(): FilterContextValue {
  const value = useContext(FilterContext);
  if (!value) throw new Error("useFilterContext must be used within a FilterProvider");
  return value;
}
