import { Flex } from "@chakra-ui/react";
import type { UseQueryResult } from "@tanstack/react-query";
import { Search } from "lucide-react";
import { useEffect } from "react";
import { useLocation } from "react-router";
import type { ApiError } from "../../../api/client";
import type { MaterialFull } from "../../../api/fragments/materials";
import type { ListVariables, Paged } from "../../../api/scalars";
import { t } from "../../../app/i18n/t";
import type { MaterialRecord } from "../../../ui/cards/materialRecord";
import { EmptyState } from "../../../ui/layout/EmptyState";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { ListHeader } from "../../../ui/lists/ListHeader";
import { MaterialTable } from "../../../ui/lists/MaterialTable";
import { Paginator } from "../../../ui/lists/Paginator";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { stockViewPath } from "./dashboardListOptions";

type MaterialListHook = (variables?: ListVariables) => UseQueryResult<Paged<MaterialFull> | null, ApiError>;

export interface DashboardMaterialListProps {
  title: string;
  defaultOrder?: string;
  useListQuery: MaterialListHook;
}

/** A paged, filtered material list of the dashboard whose rows open the material's stock view. */
export function DashboardMaterialList({ title, defaultOrder = "updatedAtDesc", useListQuery }: DashboardMaterialListProps) {
  const { adjustedFiltersQuery, orderBy, take, skip, orderOptions, applyOrderBy, setTotalItems } = useFilterContext();
  const { navigate } = useAppNavigation();
  const { pathname } = useLocation();
  const query = useListQuery({ where: adjustedFiltersQuery, orderBy, take, skip });
  const rows = (query.data?.list ?? []) as MaterialRecord[];

  useEffect(() => {
    applyOrderBy(orderOptions[defaultOrder]);
    // The default order is chosen once, when the list mounts.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  useEffect(() => {
    if (query.data !== undefined) setTotalItems(query.data?.total ?? 0);
  }, [query.data, setTotalItems]);

  const open = (row: MaterialRecord) => {
    const path = stockViewPath(row as Parameters<typeof stockViewPath>[0], pathname);
    if (path) navigate(path);
  };

  return (
    <Flex direction="column" flex="1" minH="0" gap="4" px={{ base: 4, lg: 8 }} pb="6" data-testid="dashboard-material-list">
      <PageHeader title={title} onBack={() => navigate("/dashboard")} />
      <ListHeader entityLabel="material" />
      {query.isPending || query.isError ? (
        <LoadingSpinner full h="full" request={query} />
      ) : rows.length > 0 ? (
        <Flex direction="column" gap="4" flex="1" minH="0">
          <MaterialTable data={rows} showMaterialType handleSelect={open} />
          <Paginator label="material" />
        </Flex>
      ) : (
        <EmptyState
          icon={<Search />}
          title={t("common:empty:default", { entity: t("entity:material").toLowerCase() })}
          description={t("common:empty:filters")}
        />
      )}
    </Flex>
  );
}
