import { useState } from "react";
import type { UseQueryResult } from "@tanstack/react-query";
import type { ApiError } from "../../../api/client";
import type { ListVariables } from "../../../api/scalars";
import { useFilterContext } from "../../../ui/lists/filterContext";
import type { WhereQuery } from "../../../ui/lists/filterQuery";
import { usePagination, type PaginationState } from "../../../ui/lists/usePagination";
import { SECTION_DEFAULT_ORDER } from "./sectionRules";

export type SectionQueryHook<T> = (variables?: ListVariables) => UseQueryResult<T, ApiError>;

/** One section's page of the list: the shared filter and order, its own paging. */
export function useSectionQuery<T>(useQuery: SectionQueryHook<T>, where: WhereQuery): { query: UseQueryResult<T, ApiError>; pagination: PaginationState } {
  const { orderBy, initialItemsPerPage } = useFilterContext();
  const pagination = usePagination(initialItemsPerPage);
  // A new filter brings the section back to its first page in the same render, so no stale page is asked for.
  const whereKey = JSON.stringify(where);
  const [seenWhere, setSeenWhere] = useState(whereKey);
  const filterChanged = seenWhere !== whereKey;
  if (filterChanged) {
    setSeenWhere(whereKey);
    pagination.setPage(1);
  }
  const skip = filterChanged ? 0 : pagination.skip;
  const query = useQuery({ where, orderBy: orderBy ?? SECTION_DEFAULT_ORDER, take: pagination.take, skip });
  return { query, pagination };
}
