import { useEffect } from "react";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { BATCH_ORDER_OPTIONS, BATCH_SEARCH_BAR_PROPS } from "./batchListOptions";

/** Newest first, and the batch search bar, once a batch list mounts. */
export function useBatchListStart(total: number | undefined) {
  const { applyOrderBy, setSearchBarProps, setTotalItems } = useFilterContext();
  useEffect(() => {
    applyOrderBy(BATCH_ORDER_OPTIONS.createdAtDesc);
    setSearchBarProps(BATCH_SEARCH_BAR_PROPS);
  }, [applyOrderBy, setSearchBarProps]);
  useEffect(() => setTotalItems(total ?? 0), [total, setTotalItems]);
}
