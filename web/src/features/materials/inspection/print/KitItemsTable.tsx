import { Table } from "@chakra-ui/react";
import { Fragment } from "react";
import { t } from "../../../../app/i18n/t";
import { kitItemsTableRows } from "./kitItemsTableRows";

const cell = { borderWidth: "1px", borderColor: "black", px: "2", py: "1", wordBreak: "break-all" } as const;

/** The kit's items, numbered; two pairs of columns past 30 items. */
export function KitItemsTable({ kitItems }: { kitItems: { name?: string | null }[] }) {
  const { pairs, rows } = kitItemsTableRows(kitItems.map((item) => item.name ?? ""));
  const widths = pairs === 1 ? ["20%", "80%"] : ["5%", "45%", "5%", "45%"];
  return (
    <Table.Root size="sm" borderWidth="1px" borderColor="black" fontSize="sm" data-testid="kit-items-table" data-pairs={pairs}>
      <Table.Header>
        <Table.Row>
          {widths.map((width, index) => (
            <Table.ColumnHeader key={index} w={width} {...cell} color="black">
              {t(index % 2 === 0 ? "label:numericOrder" : "label:items")}
            </Table.ColumnHeader>
          ))}
        </Table.Row>
      </Table.Header>
      <Table.Body>
        {rows.map((row, i) => (
          <Table.Row key={i} data-testid="kit-items-table-row">
            {row.map((entry, j) => (
              <Fragment key={j}>
                <Table.Cell {...cell}>{entry?.order ?? ""}</Table.Cell>
                <Table.Cell {...cell}>{entry?.name ?? ""}</Table.Cell>
              </Fragment>
            ))}
          </Table.Row>
        ))}
      </Table.Body>
    </Table.Root>
  );
}
