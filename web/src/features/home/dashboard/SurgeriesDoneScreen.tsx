import { Flex, Table } from "@chakra-ui/react";
import { Search } from "lucide-react";
import { useEffect } from "react";
import { useSurgeriesWithPagination } from "../../../api/surgery/hooks";
import { t } from "../../../app/i18n/t";
import { DataTable, DataTableBody, DataTableHeader } from "../../../ui/lists/DataTable";
import { EmptyState } from "../../../ui/layout/EmptyState";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import { Paginator } from "../../../ui/lists/Paginator";
import { SearchBar } from "../../../ui/lists/SearchBar";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { SurgeryDoneRow } from "./SurgeryDoneRow";

/** The surgeries done; a new search starts again at page 1, as in every list. */
export function SurgeriesDoneScreen() {
  const { take, skip, setTotalItems, searchTerm, handleSearchChange } = useFilterContext();
  const { navigate } = useAppNavigation();
  const query = useSurgeriesWithPagination({ where: { name: { contains: searchTerm } }, take, skip });
  const rows = query.data?.list ?? [];
  useEffect(() => {
    if (query.data !== undefined) setTotalItems(query.data?.total ?? 0);
  }, [query.data, setTotalItems]);

  return (
    <Flex direction="column" flex="1" minH="0" gap="4" px={{ base: 4, lg: 8 }} pb="6" data-testid="surgeries-done-screen">
      <PageHeader title={t("dashboard:surgeryDone:title")} />
      <SearchBar handleSearchChange={handleSearchChange} />
      {query.isPending || query.isError ? (
        <LoadingSpinner full h="full" request={query} />
      ) : rows.length > 0 ? (
        <Flex direction="column" gap="4">
          <DataTable>
            <DataTableHeader>
              <Table.ColumnHeader textAlign="start">{t("label:name")}</Table.ColumnHeader>
              <Table.ColumnHeader>{t("label:surgeryType")}</Table.ColumnHeader>
              <Table.ColumnHeader>{t("label:duration")}</Table.ColumnHeader>
              <Table.ColumnHeader>{t("label:items")}</Table.ColumnHeader>
              <Table.ColumnHeader />
            </DataTableHeader>
            <DataTableBody>
              {rows.map((surgery) => (
                <SurgeryDoneRow key={surgery.id} surgery={surgery} onOpen={() => navigate(`/dashboard/surgery-details?id=${surgery.id}`)} />
              ))}
            </DataTableBody>
          </DataTable>
          <Paginator />
        </Flex>
      ) : (
        <EmptyState icon={<Search />} title={t("surgery:noDone")} description={t("common:empty:filters")} />
      )}
    </Flex>
  );
}

export function SurgeryDetailsScreen() {
  return <PageHeader title={t("surgery:details")} />;
}

/** The list in its own list context with the default settings. */
export function SurgeriesDoneRoute() {
  return (
    <FilterProvider>
      <SurgeriesDoneScreen />
    </FilterProvider>
  );
}
