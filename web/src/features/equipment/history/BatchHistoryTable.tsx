import { Table, Text } from "@chakra-ui/react";
import { Search } from "lucide-react";
import type { Equipment, EquipmentBatch } from "../../../api/fragments/equipment";
import { t } from "../../../app/i18n/t";
import { formatFixedDate, formatTime } from "../../../ui/helpers/dates";
import { EmptyState } from "../../../ui/layout/EmptyState";
import { Tag } from "../../../ui/layout/Tag";
import { DataTable, DataTableBody, DataTableHeader } from "../../../ui/lists/DataTable";
import { Paginator } from "../../../ui/lists/Paginator";
import { batchStatusPalette } from "../cards/batchStatusColors";
import { OpenRowButton } from "../OpenRowButton";

export interface BatchHistoryTableProps {
  equipmentBatch: EquipmentBatch[];
  equipment?: Partial<Equipment>;
  onClick: (equipmentId: number, batchId: number) => void;
}

/** The batches, one a row, each opening its details. */
export function BatchHistoryTable({ equipmentBatch: rows, equipment, onClick }: BatchHistoryTableProps) {
  if (rows.length === 0) {
    return (
      <EmptyState icon={<Search />} title={t("common:empty:default", { entity: t("entity:history").toLowerCase() })} description={t("common:empty:filters")} />
    );
  }
  return (
    <>
      {/* The header and two rows stay drawn when the screen gives up the keyboard's room, so a search typed shows its rows. */}
      <DataTable scrollAreaProps={{ minH: "12rem" }}>
        <DataTableHeader>
          <Table.ColumnHeader w="15%">{t("label:dateAndHour")}</Table.ColumnHeader>
          <Table.ColumnHeader w="50%">{t("label:batch")}</Table.ColumnHeader>
          <Table.ColumnHeader w="20%">{t("label:status")}</Table.ColumnHeader>
          <Table.ColumnHeader w="10%">{t("label:materials")}</Table.ColumnHeader>
          <Table.ColumnHeader w="5%" />
        </DataTableHeader>
        <DataTableBody>
          {rows.map((row) => (
            <Table.Row key={row.id} data-testid="batch-row">
              <Table.Cell color="gray.500">
                <Text>{formatFixedDate(row.createdAt)}</Text>
                <Text>{formatTime(row.createdAt)}</Text>
              </Table.Cell>
              <Table.Cell>
                <Text fontWeight="semibold" truncate data-testid="batch-row-title">
                  {row.testRoutine?.id ? `${row.batch ?? ""} - ${row.testRoutine.name}` : String(row.batch ?? "")}
                </Text>
                <Text color="gray.500" truncate>
                  {row.equipment?.name}
                </Text>
              </Table.Cell>
              <Table.Cell>
                <Tag variant="surface" borderRadius="full" colorPalette={batchStatusPalette(row.status)} data-testid="batch-row-status">
                  {t(`equipment:batch:status.${row.status}`)}
                </Tag>
              </Table.Cell>
              <Table.Cell>{row.materials?.length ?? 0}</Table.Cell>
              <Table.Cell>
                <OpenRowButton onClick={() => onClick(Number(row.equipment?.id ?? row.equipmentId ?? equipment?.id), row.id)} data-testid="batch-row-open" />
              </Table.Cell>
            </Table.Row>
          ))}
        </DataTableBody>
      </DataTable>
      <Paginator />
    </>
  );
}
