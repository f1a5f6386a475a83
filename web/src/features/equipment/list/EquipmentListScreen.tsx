import { Flex, IconButton, Table, Text } from "@chakra-ui/react";
import { Plus, Search } from "lucide-react";
import { useEffect } from "react";
import { STERILIZATION_TYPES } from "../../../api/choiceLists/documents";
import { useEquipmentsWithPagination } from "../../../api/equipment/hooks";
import { t } from "../../../app/i18n/t";
import { selectTypePlaceholder } from "../../../app/i18n/translate";
import { EmptyState } from "../../../ui/layout/EmptyState";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { DataTable, DataTableBody, DataTableHeader } from "../../../ui/lists/DataTable";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import type { FilterOption } from "../../../ui/lists/filterQuery";
import { FilterTags } from "../../../ui/lists/FilterTags";
import { ListHeader } from "../../../ui/lists/ListHeader";
import { DEFAULT_ORDER_BY } from "../../../ui/lists/orderOptions";
import { Paginator } from "../../../ui/lists/Paginator";
import { TotalCountBadge } from "../../../ui/lists/TotalCountBadge";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { OpenRowButton } from "../OpenRowButton";

// Labels are read once, when the page loads, as the list kit expects.
const EQUIPMENT_FILTER_OPTIONS: FilterOption[] = [
  { name: "sterilizationTypeId", label: "sterilizationType", placeholder: selectTypePlaceholder("label:one:masc", "label:type"), query: STERILIZATION_TYPES },
];

function EquipmentList() {
  const { navigate } = useAppNavigation();
  const { adjustedFiltersQuery, orderBy, take, skip, setTotalItems, applyOrderBy, totalItems } = useFilterContext();
  useEffect(() => applyOrderBy(DEFAULT_ORDER_BY), [applyOrderBy]);
  const query = useEquipmentsWithPagination({ where: adjustedFiltersQuery, orderBy, take, skip });
  const rows = query.data?.list ?? [];
  useEffect(() => setTotalItems(query.data?.total ?? 0), [query.data, setTotalItems]);

  return (
    <Flex direction="column" flex="1" minH="0" gap="4" px={{ base: 4, lg: 8 }} pb="4" data-testid="equipment-list-screen">
      <PageHeader title={t("sidebar:equipment:title")}>
        <IconButton size="2xl" borderRadius="full" aria-label="+" onClick={() => navigate("/equipment/register")} data-testid="equipment-register-button">
          <Plus />
        </IconButton>
      </PageHeader>
      <ListHeader showTags={false} />
      <Flex align="center" justify="space-between" gap="4">
        <FilterTags />
        <TotalCountBadge label="equipmentWithCount" count={totalItems} />
      </Flex>
      {(query.isPending && query.fetchStatus !== "idle") || query.isError ? (
        <LoadingSpinner full h="full" request={query} />
      ) : rows.length > 0 ? (
        <>
          <DataTable>
            <DataTableHeader>
              <Table.ColumnHeader w="40%">{t("label:equipment")}</Table.ColumnHeader>
              <Table.ColumnHeader w="40%">{t("label:sterilizationType")}</Table.ColumnHeader>
              <Table.ColumnHeader w="10%">{t("common:lastBatch", { label: "" })}</Table.ColumnHeader>
              <Table.ColumnHeader w="10%" />
            </DataTableHeader>
            <DataTableBody>
              {rows.map((equipment) => (
                <Table.Row key={equipment.id} cursor="pointer" onClick={() => navigate(`/equipment/details/${equipment.id}`)} data-testid="equipment-row">
                  <Table.Cell>
                    <Text color="black" lineClamp={2}>
                      {equipment.name}
                    </Text>
                    <Text color="gray.500" truncate>
                      {equipment.license}
                    </Text>
                  </Table.Cell>
                  <Table.Cell>{equipment.sterilizationType?.name}</Table.Cell>
                  <Table.Cell data-testid="equipment-row-last-batch">{equipment.lastBatch || "-"}</Table.Cell>
                  <Table.Cell>
                    <OpenRowButton />
                  </Table.Cell>
                </Table.Row>
              ))}
            </DataTableBody>
          </DataTable>
          <Paginator label="equipment" />
        </>
      ) : (
        <EmptyState
          icon={<Search />}
          title={t("common:empty:default", { entity: t("entity:equipment").toLowerCase() })}
          description={t("common:empty:filters")}
        />
      )}
    </Flex>
  );
}

/** The equipment register, paged and filtered by sterilisation type. */
export function EquipmentListScreen() {
  return (
    <FilterProvider filterOptions={EQUIPMENT_FILTER_OPTIONS}>
      <EquipmentList />
    </FilterProvider>
  );
}
