import { useCallback, useEffect, useMemo, useState, type ReactNode } from "react";
import { FilterContext, type FilterContextValue } from "./filterContext";
import { buildWhere, DEFAULT_SEARCH_FIELDS, type FilterOption, type FilterSelection, type SearchField, type SelectedFilters } from "./filterQuery";
import { DEFAULT_ORDER_BY, DEFAULT_ORDER_OPTIONS, type OrderOption, type OrderOptions } from "./orderOptions";
import { usePagination } from "./usePagination";
import { useSearch } from "./useSearch";
import { nextViewMode, ViewMode } from "./viewMode";

export interface FilterProviderProps {
  filterOptions?: FilterOption[];
  orderOptions?: OrderOptions;
  noOrderField?: boolean;
  searchFields?: SearchField[];
  initialItemsPerPage?: number;
  /** Choices a screen saved in its history entry before opening a detail page. */
  initialState?: { filters?: SelectedFilters; orderBy?: OrderOption };
  children?: ReactNode;
}

/** The state of one list screen: search, filters, order, page and view mode. */
export function FilterProvider({
  filterOptions = [],
  orderOptions = DEFAULT_ORDER_OPTIONS,
  noOrderField,
  searchFields = DEFAULT_SEARCH_FIELDS,
  initialItemsPerPage = 12,
  initialState,
  children,
}: FilterProviderProps) {
  const pagination = usePagination(initialItemsPerPage);
  const { resetPagination } = pagination;
  const search = useSearch(searchFields);
  const [selectedFilters, setSelectedFilters] = useState<SelectedFilters>(initialState?.filters ?? {});
  const [selectedOrderBy, setSelectedOrderBy] = useState<OrderOption | undefined>(initialState?.orderBy);
  const [isDialogFilterOpen, setIsDialogFilterOpen] = useState(false);
  const [viewMode, setViewMode] = useState<ViewMode>(ViewMode.GRID3);
  const [searchBarProps, setSearchBarProps] = useState<Record<string, unknown>>({});

  useEffect(() => {
    const defaults = Object.fromEntries(
      filterOptions.filter((option) => option.defaultValue?.length).map((option) => [option.name, option.defaultValue ?? []]),
    );
    if (Object.keys(defaults).length > 0) setSelectedFilters((current) => ({ ...defaults, ...current }));
    // Defaults apply once, when the list mounts.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const { handleSearchChange: setSearch } = search;
  const handleSearchChange = useCallback(
    (text: string) => {
      setSearch(text);
      resetPagination();
    },
    [setSearch, resetPagination],
  );
  const applyFilters = useCallback(
    (filters: SelectedFilters) => {
      setSelectedFilters((current) => ({ ...current, ...filters }));
      resetPagination();
    },
    [resetPagination],
  );
  const removeFilter = useCallback(
    (name: string, value: FilterSelection["value"]) => {
      setSelectedFilters((current) => ({ ...current, [name]: (current[name] ?? []).filter((selection) => selection.value !== value) }));
      resetPagination();
    },
    [resetPagination],
  );
  const clearFilters = useCallback(() => {
    setSelectedFilters({});
    setSelectedOrderBy(DEFAULT_ORDER_BY);
    resetPagination();
  }, [resetPagination]);
  const applyOrderBy = useCallback(
    (option?: OrderOption) => {
      setSelectedOrderBy(option);
      resetPagination();
    },
    [resetPagination],
  );
  const toggleDialogFilter = useCallback(() => setIsDialogFilterOpen((open) => !open), []);
  const toggleViewMode = useCallback(() => setViewMode(nextViewMode), []);

  const adjustedFiltersQuery = useMemo(
    () => buildWhere(selectedFilters, filterOptions, search.searchQuery),
    [selectedFilters, filterOptions, search.searchQuery],
  );
  const orderBy = selectedOrderBy?.query;

  const value: FilterContextValue = {
    ...pagination,
    searchTerm: search.searchTerm,
    handleSearchChange,
    applySearch: search.applySearch,
    searchBarProps,
    setSearchBarProps,
    filterOptions,
    selectedFilters,
    applyFilters,
    removeFilter,
    clearFilters,
    hasFilters: Object.keys(selectedFilters).length > 0,
    adjustedFiltersQuery,
    orderOptions,
    selectedOrderBy,
    applyOrderBy,
    orderBy,
    noOrderField,
    isDialogFilterOpen,
    toggleDialogFilter,
    viewMode,
    toggleViewMode,
  };
  return <FilterContext.Provider value={value}>{children}</FilterContext.Provider>;
}
