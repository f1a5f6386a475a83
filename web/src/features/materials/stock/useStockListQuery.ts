import type { UseQueryResult } from "@tanstack/react-query";
import { useEffect } from "react";
import type { ApiError } from "../../../api/client";
import type { ListVariables, Paged } from "../../../api/scalars";
import type { MaterialRecord } from "../../../ui/cards/materialRecord";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { toStockListWhere } from "./stockListWhere";

type ListHook<Row> = (variables?: ListVariables) => UseQueryResult<Paged<Row> | null, ApiError>;

/** One stock list's request from the list context, with the total reported back to its paginator. */
export function useStockListQuery<Row>(useList: ListHook<Row>) {
  const { adjustedFiltersQuery, orderBy, take, skip, setTotalItems } = useFilterContext();
  const query = useList({ where: toStockListWhere(adjustedFiltersQuery), orderBy, take, skip });
  // A failed request shows no records and no badge: the grid shows its error and retry.
  const page = query.isError ? undefined : query.data;
  const total = page?.total ?? 0;
  useEffect(() => setTotalItems(total), [total, setTotalItems]);
  return { records: (page?.list ?? []) as MaterialRecord[], total, isLoading: query.isFetching && !page, refetch: query.refetch, request: query };
}
