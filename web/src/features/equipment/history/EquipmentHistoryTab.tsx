import { Flex } from "@chakra-ui/react";
import { useParams } from "react-router";
import { useBatchesByEquipmentWithPagination } from "../../../api/equipment/hooks";
import { t } from "../../../app/i18n/t";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import { FilterTags } from "../../../ui/lists/FilterTags";
import { ListHeader } from "../../../ui/lists/ListHeader";
import { TotalCountBadge } from "../../../ui/lists/TotalCountBadge";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { Subtitle } from "../../../ui/titles/Subtitle";
import { BATCH_FILTER_OPTIONS, BATCH_ORDER_OPTIONS, BATCH_SEARCH_FIELDS } from "./batchListOptions";
import { BatchHistoryTable } from "./BatchHistoryTable";
import { useBatchListStart } from "./useBatchListStart";

function EquipmentHistory({ id }: { id?: string }) {
  const { navigate } = useAppNavigation();
  const { adjustedFiltersQuery, orderBy, take, skip, searchTerm, hasFilters, selectedFilters, isDialogFilterOpen } = useFilterContext();
  const query = useBatchesByEquipmentWithPagination({ id: Number(id), where: adjustedFiltersQuery, orderBy, take, skip }, { enabled: !!id });
  const total = query.data?.total;
  useBatchListStart(total);
  const pending = query.isPending && query.fetchStatus !== "idle";
  const filtered = !!searchTerm || (hasFilters && Object.values(selectedFilters).some((list) => list.length > 0));
  if (query.isError) return <LoadingSpinner full h="full" request={query} />;
  if (!total && !pending && !filtered) return <Subtitle data-testid="equipment-empty-history">{t("equipment:emptyHistory")}</Subtitle>;
  return (
    <Flex direction="column" gap="4" w="full" data-testid="equipment-history-tab">
      <ListHeader showTags={false} />
      <Flex align="center" justify="space-between" gap="4">
        <FilterTags />
        <TotalCountBadge label="equipmentBatchWithCount" count={total} />
      </Flex>
      {pending && !isDialogFilterOpen ? <LoadingSpinner full h="full" /> : null}
      {!pending ? (
        <BatchHistoryTable
          equipmentBatch={query.data?.list ?? []}
          equipment={{ id: Number(id) }}
          onClick={(equipmentId, batchId) => navigate(`/equipment/batch-details/${equipmentId}/${batchId}`)}
        />
      ) : null}
    </Flex>
  );
}

/** The batch history of the route's equipment. */
export function EquipmentHistoryTab() {
  const { id } = useParams();
  return (
    <FilterProvider searchFields={BATCH_SEARCH_FIELDS} filterOptions={BATCH_FILTER_OPTIONS} orderOptions={BATCH_ORDER_OPTIONS}>
      <EquipmentHistory id={id} />
    </FilterProvider>
  );
}
