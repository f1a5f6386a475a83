import { useCallback, useMemo, useState } from "react";
import { applySearchTo, buildSearchQuery, DEFAULT_SEARCH_FIELDS, type SearchField } from "./filterQuery";

/** The search text of a list, its back-end condition and the local filter over loaded rows. */
export function useSearch(searchFields: SearchField[] = DEFAULT_SEARCH_FIELDS) {
  const [searchTerm, setSearchTerm] = useState("");
  const handleSearchChange = useCallback((text: string) => setSearchTerm(text ?? ""), []);
  const fieldsKey = JSON.stringify(searchFields);
  // eslint-disable-next-line react-hooks/exhaustive-deps
  const searchQuery = useMemo(() => buildSearchQuery(searchTerm, searchFields), [searchTerm, fieldsKey]);
  const applySearch = useCallback(<T>(list: T[] | null | undefined) => applySearchTo(list, searchTerm, searchFields), [searchTerm, fieldsKey]); // eslint-disable-line react-hooks/exhaustive-deps
  return { searchTerm, handleSearchChange, applySearch, searchQuery };
}
