import { Table, type TableBodyProps, type TableHeaderProps, type TableRootProps, type TableScrollAreaProps } from "@chakra-ui/react";

// The outer cells of every row get extra room on their outer side.
const OUTER_CELLS = { "& > tr > :first-of-type": { ps: "6" }, "& > tr > :last-of-type": { pe: "6" } };

export interface DataTableProps extends TableRootProps {
  /** Height, overflow and the like of the scroll area. */
  scrollAreaProps?: TableScrollAreaProps;
}

/** A rounded, bordered, horizontally scrollable table with a sticky header. */
export function DataTable({ scrollAreaProps, children, ...rest }: DataTableProps) {
  return (
    <Table.ScrollArea borderWidth="1px" borderRadius="lg" w="full" {...scrollAreaProps}>
      <Table.Root size="sm" variant="outline" stickyHeader {...rest}>
        {children}
      </Table.Root>
    </Table.ScrollArea>
  );
}

/** The grey header row of a data table; its children are the column headers. */
export function DataTableHeader({ children, ...rest }: TableHeaderProps) {
  return (
    <Table.Header css={OUTER_CELLS} {...rest}>
      <Table.Row bg="gray.200" h="3.75rem" fontSize="lg" fontWeight="semibold">
        {children}
      </Table.Row>
    </Table.Header>
  );
}

/** The body of a data table; its children are the rows. */
export function DataTableBody({ children, ...rest }: TableBodyProps) {
  return (
    <Table.Body css={OUTER_CELLS} {...rest}>
      {children}
    </Table.Body>
  );
}
