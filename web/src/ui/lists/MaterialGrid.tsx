import { Box, Flex, Text, type FlexProps } from "@chakra-ui/react";
import { Search } from "lucide-react";
import type { ReactNode } from "react";
import { t } from "../../app/i18n/t";
import type { MaterialRecord } from "../cards/materialRecord";
import { MaterialSummaryCard } from "../cards/MaterialSummaryCard";
import { isNotEmptyObject } from "../helpers/text";
import { materialEntityLabel, materialTypeCode } from "../helpers/materials";
import { withReference } from "../helpers/materialViews";
import { EmptyState } from "../layout/EmptyState";
import { LoadingSpinner } from "../LoadingSpinner";
import { useFilterContext } from "./filterContext";
import { ListBody } from "./ListBody";
import { RequestFailure, type ViewRequest } from "../RequestFailure";
import { MaterialTable } from "./MaterialTable";
import { Paginator } from "./Paginator";
import { ViewMode } from "./viewMode";

export interface MaterialGridProps extends Omit<FlexProps, "children"> {
  data?: MaterialRecord[] | null;
  /** When given, every row is first made material-like. */
  materialType?: string;
  /** Shown in place of the empty state when nothing is listed and no filter is set. */
  fallback?: ReactNode;
  withPagination?: boolean;
  isLoading?: boolean;
  /** The request of the rows: when it failed, its error and a retry stand in the list's place, never the empty state. */
  request?: ViewRequest;
  cardElement?: (row: MaterialRecord, index: number) => ReactNode;
  handleSelect?: (row: MaterialRecord) => void;
  handleEdit?: (index: number) => void;
  /** Called with the row's id and its position in `data` (rows without an id are told apart by it). */
  handleDelete?: (id: MaterialRecord["id"] | number, index: number) => void;
}

/** The body of a material list: a table or a grid of cards by the list's view mode, its empty states and its paging. */
export function MaterialGrid({
  data,
  materialType,
  fallback,
  withPagination,
  isLoading,
  request,
  cardElement,
  handleSelect,
  handleEdit,
  handleDelete,
  ...layout
}: MaterialGridProps) {
  const failed = !!request?.isError;
  const { viewMode, adjustedFiltersQuery } = useFilterContext();
  const rows: MaterialRecord[] = (data ?? []).map((row) => (materialType ? ((withReference(row as never) ?? row) as MaterialRecord) : row));
  const type = materialType ?? materialTypeCode(rows[0] as never);
  const isFallback = rows.length === 0 && !isNotEmptyObject(adjustedFiltersQuery) && fallback !== undefined && fallback !== null;

  const body = () => {
    if (request?.isError) return <RequestFailure request={request} />;
    if (rows.length > 0 && viewMode === ViewMode.TABLE) {
      return (
        <MaterialTable
          data={rows}
          materialType={type}
          handleSelect={handleSelect}
          handleEdit={handleEdit}
          handleDelete={handleDelete ? (index) => handleDelete(rows[index]?.id, index) : undefined}
        />
      );
    }
    if (rows.length > 0) {
      return (
        <ListBody
          rows={rows.map((row, index) => ({ row, index }))}
          rowKey={({ row, index }) => String(row.id ?? index)}
          card={({ row, index }) =>
            cardElement ? (
              cardElement(row, index)
            ) : (
              <MaterialSummaryCard
                data={row}
                showItemCount
                onClick={() => handleSelect?.(row)}
                onDelete={handleDelete ? () => handleDelete(row.id, index) : undefined}
              />
            )
          }
        />
      );
    }
    if (isLoading) return null;
    if (isFallback) {
      return (
        <Text color="gray.500" fontWeight="light" textAlign="center" fontSize="2xl" data-testid="material-grid-fallback">
          {fallback}
        </Text>
      );
    }
    return (
      <EmptyState
        icon={<Search size={80} />}
        title={t("common:empty:default", { entity: materialEntityLabel(type, false).toLowerCase() })}
        description={t("common:empty:filters")}
      />
    );
  };

  return (
    <Flex direction="column" gap="5" w="full" data-testid="material-grid" data-view-mode={viewMode} {...layout}>
      {/* The spinner lies over the rows only: the paginator under the list stays in reach. */}
      <Box position="relative" flex="1" minH={isLoading ? "24" : undefined} data-testid="material-grid-body">
        {isLoading && !failed ? (
          <Box position="absolute" inset="0" zIndex={2}>
            <LoadingSpinner full />
          </Box>
        ) : null}
        {body()}
      </Box>
      {withPagination && !isFallback && !failed ? <Paginator label={type ?? "item"} /> : null}
    </Flex>
  );
}
