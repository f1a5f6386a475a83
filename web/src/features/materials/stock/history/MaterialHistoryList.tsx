import { Flex, Text } from "@chakra-ui/react";
import { History } from "lucide-react";
import { useMemo, useState } from "react";
import type { MaterialHistory } from "../../../../api/fragments/materials";
import { useMaterialHistories } from "../../../../api/materials/hooks";
import { t } from "../../../../app/i18n/t";
import { containsText } from "../../../../ui/helpers/text";
import { EmptyState } from "../../../../ui/layout/EmptyState";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { useFilterContext } from "../../../../ui/lists/filterContext";
import { ListHeader } from "../../../../ui/lists/ListHeader";
import { MaterialHistoryDialog } from "./MaterialHistoryDialog";
import { MaterialHistoryFormatter } from "./MaterialHistoryFormatter";
import { MaterialHistoryTable } from "./MaterialHistoryTable";

const NEWEST_FIRST = { createdAt: "desc" };

/** The histories a search keeps: by type name, description (markup included) or author. */
export function searchHistories(histories: MaterialHistory[], searchTerm: string): MaterialHistory[] {
  const term = searchTerm.trim();
  if (!term) return histories;
  return histories.filter(
    (history) =>
      containsText(history.historyType?.name, term) ||
      containsText(MaterialHistoryFormatter.getDescription(history), term) ||
      containsText(history.createdByUser?.name, term),
  );
}

/** Every history of one material, searched in the page; a row opens its details. */
export function MaterialHistoryList({ id, isFullPage }: { id: number; isFullPage?: boolean }) {
  const { adjustedFiltersQuery, orderBy, searchTerm } = useFilterContext();
  const query = useMaterialHistories(id, { where: adjustedFiltersQuery, orderBy: orderBy ?? NEWEST_FIRST });
  const histories = useMemo(() => searchHistories(query.data ?? [], searchTerm), [query.data, searchTerm]);
  const [selectedId, setSelectedId] = useState(0);
  const selected = histories.find((history) => history.id === selectedId);
  const materialName = query.data?.[0]?.material?.name;
  return (
    <Flex direction="column" gap="4" w="full" data-testid="material-history-list">
      {materialName ? (
        <Text fontSize="2xl" fontWeight="bold" data-testid="material-history-name">
          {materialName}
        </Text>
      ) : null}
      <ListHeader />
      {query.isLoading ? (
        <LoadingSpinner />
      ) : query.isError ? (
        <Text color="red.500">{t("error:loadData")}</Text>
      ) : histories.length > 0 ? (
        <MaterialHistoryTable histories={histories} isFullPage={isFullPage} handleOpenDetails={setSelectedId} />
      ) : (
        <EmptyState icon={<History size={80} />} title={t("common:empty:default", { entity: t("entity:history").toLowerCase() })} />
      )}
      {selected ? <MaterialHistoryDialog open history={selected} onClose={() => setSelectedId(0)} /> : null}
    </Flex>
  );
}
