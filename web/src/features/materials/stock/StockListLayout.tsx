import { Flex, IconButton } from "@chakra-ui/react";
import { Plus } from "lucide-react";
import { useEffect, type ReactNode } from "react";
import { t } from "../../../app/i18n/t";
import type { MaterialRecord } from "../../../ui/cards/materialRecord";
import { toCamelCase } from "../../../ui/helpers/text";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { FilterTags } from "../../../ui/lists/FilterTags";
import { ListHeader } from "../../../ui/lists/ListHeader";
import { MaterialGrid } from "../../../ui/lists/MaterialGrid";
import { DEFAULT_ORDER_BY } from "../../../ui/lists/orderOptions";
import { TotalCountBadge } from "../../../ui/lists/TotalCountBadge";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import type { ViewRequest } from "../../../ui/RequestFailure";

export interface StockListLayoutProps {
  materialType: "KIT" | "ITEM" | "EXTERNAL_MATERIAL";
  addUrl?: string;
  records?: MaterialRecord[];
  total?: number;
  isLoading?: boolean;
  request?: ViewRequest;
  onSelect: (record: MaterialRecord) => void;
  /** Replaces the list header. */
  toolbar?: ReactNode;
}

/** The frame of the stock lists: title with the count, add button, toolbar, tags, total badge and the grid. */
export function StockListLayout({ materialType, addUrl, records, total = 0, isLoading, request, onSelect, toolbar }: StockListLayoutProps) {
  const { navigate } = useAppNavigation();
  const { applyOrderBy } = useFilterContext();
  useEffect(() => applyOrderBy(DEFAULT_ORDER_BY), [applyOrderBy]);
  const type = String(toCamelCase(materialType));
  return (
    <Flex direction="column" flex="1" minH="0" gap="4" px={{ base: 4, lg: 8 }} pb="4" data-testid="stock-list-screen" data-material-type={materialType}>
      <PageHeader title={<span data-testid="stock-list-title">{t("common:entityInArsenal", { entity: t(`plural:${type}`, { count: total }) })}</span>}>
        <IconButton
          size="2xl"
          borderRadius="full"
          aria-label="+"
          onClick={() => navigate(addUrl ?? "/home/register-select-view")}
          data-testid="stock-add-button"
        >
          <Plus />
        </IconButton>
      </PageHeader>
      {toolbar ?? <ListHeader showTags={false} withViewModeSelector />}
      <Flex align="center" justify="space-between" gap="4">
        <FilterTags />
        <TotalCountBadge label={`${type}WithCount`} count={total} />
      </Flex>
      <MaterialGrid data={records} isLoading={isLoading} request={request} withPagination handleSelect={onSelect} />
    </Flex>
  );
}
