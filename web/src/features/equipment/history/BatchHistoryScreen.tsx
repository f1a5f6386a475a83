import { Flex } from "@chakra-ui/react";
import { useEquipmentBatchesWithPagination } from "../../../api/equipment/hooks";
import { t } from "../../../app/i18n/t";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import { FilterTags } from "../../../ui/lists/FilterTags";
import { ListHeader } from "../../../ui/lists/ListHeader";
import { TotalCountBadge } from "../../../ui/lists/TotalCountBadge";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { BATCH_HISTORY_FILTER_OPTIONS, BATCH_ORDER_OPTIONS, BATCH_SEARCH_FIELDS } from "./batchListOptions";
import { BatchHistoryTable } from "./BatchHistoryTable";
import { useBatchListStart } from "./useBatchListStart";

function BatchHistory() {
  const { navigate } = useAppNavigation();
  const { adjustedFiltersQuery, orderBy, take, skip, totalItems } = useFilterContext();
  const query = useEquipmentBatchesWithPagination({ where: adjustedFiltersQuery, orderBy, take, skip });
  useBatchListStart(query.data?.total);
  return (
    <Flex direction="column" flex="1" minH="0" gap="4" px={{ base: 4, lg: 8 }} pb="4" data-testid="batch-history-screen">
      <PageHeader title={t("menu:common:batchHistory:label")} goHome />
      <ListHeader showTags={false} />
      <Flex align="center" justify="space-between" gap="4">
        <FilterTags />
        <TotalCountBadge label="equipmentBatchWithCount" count={totalItems} />
      </Flex>
      {query.isPending || query.isError ? (
        <LoadingSpinner full h="full" request={query} />
      ) : (
        <BatchHistoryTable
          equipmentBatch={query.data?.list ?? []}
          onClick={(equipmentId, batchId) => navigate(`/equipment/batch-details/${equipmentId}/${batchId}`)}
        />
      )}
    </Flex>
  );
}

/** Every batch of every equipment, newest first. */
export function BatchHistoryScreen() {
  return (
    <FilterProvider searchFields={BATCH_SEARCH_FIELDS} filterOptions={BATCH_HISTORY_FILTER_OPTIONS} orderOptions={BATCH_ORDER_OPTIONS}>
      <BatchHistory />
    </FilterProvider>
  );
}
