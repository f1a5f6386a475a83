import { SimpleGrid } from "@chakra-ui/react";
import { Fragment, type Key, type ReactNode } from "react";
import { useFilterContext } from "./filterContext";
import { RequestFailure, type ViewRequest } from "../RequestFailure";
import { GRID_COLUMNS, ViewMode } from "./viewMode";

export interface ListBodyProps<Row> {
  rows: Row[];
  rowKey: (row: Row) => Key;
  card: (row: Row) => ReactNode;
  /** The whole table for the table mode; a list without one stays a grid. */
  table?: () => ReactNode;
  /** A screen with its own paging state may fix the mode instead of the list context's. */
  viewMode?: ViewMode;
  /** The request of the rows: when it failed, its error and a retry stand in the rows' place. */
  request?: ViewRequest;
}

/** Rows laid out as the list's view mode says: a grid of 3 or 2 columns (one more on xl), or a table. */
export function ListBody<Row>({ rows, rowKey, card, table, viewMode, request }: ListBodyProps<Row>) {
  const context = useFilterContext();
  const mode = viewMode ?? context.viewMode;
  if (request?.isError) return <RequestFailure request={request} />;
  if (mode === ViewMode.TABLE && table) return <>{table()}</>;
  return (
    <SimpleGrid columns={GRID_COLUMNS[mode] ?? GRID_COLUMNS.GRID2} gap="5" data-view-mode={mode}>
      {rows.map((row) => (
        <Fragment key={rowKey(row)}>{card(row)}</Fragment>
      ))}
    </SimpleGrid>
  );
}
