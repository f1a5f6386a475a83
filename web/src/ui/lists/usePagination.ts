import { useCallback, useMemo, useState } from "react";
import { pageWindow } from "./filterQuery";

export interface PaginationState {
  page: number;
  setPage: (page: number) => void;
  itemsPerPage: number;
  setItemsPerPage: (size: number) => void;
  initialItemsPerPage: number;
  take: number;
  skip: number;
  resetPagination: () => void;
  totalItems: number;
  setTotalItems: (total: number) => void;
}

/** Page (from 1), page size, `skip`/`take` and the total the screen reports back. */
export function usePagination(initialItemsPerPage = 12): PaginationState {
  const [page, setPage] = useState(1);
  const [itemsPerPage, setItemsPerPage] = useState(initialItemsPerPage);
  const [totalItems, setTotalItemsState] = useState(0);
  const resetPagination = useCallback(() => setPage(1), []);
  const setTotalItems = useCallback((total: number) => setTotalItemsState(Number.isFinite(total) ? total : 0), []);
  const { skip, take } = useMemo(() => pageWindow(page, itemsPerPage), [page, itemsPerPage]);
  return { page, setPage, itemsPerPage, setItemsPerPage, initialItemsPerPage, take, skip, resetPagination, totalItems, setTotalItems };
}
