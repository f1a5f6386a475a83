import { Avatar, Flex, IconButton, Table, Text } from "@chakra-ui/react";
import { Eye } from "lucide-react";
import { useEffect, useState } from "react";
import type { MaterialHistory } from "../../../../api/fragments/materials";
import { t } from "../../../../app/i18n/t";
import { formatDate, formatRelativeDay } from "../../../../ui/helpers/dates";
import { imageUrl } from "../../../../ui/helpers/images";
import { paletteByInitial } from "../../../../ui/layout/paletteByInitial";
import { Tag } from "../../../../ui/layout/Tag";
import { DataTable, DataTableBody, DataTableHeader } from "../../../../ui/lists/DataTable";
import { Paginator } from "../../../../ui/lists/Paginator";
import { initialsOf } from "../../../../ui/shell/UserAvatar";
import { BoldMarkup } from "../../../../ui/titles/BoldMarkup";
import { MaterialHistoryFormatter } from "./MaterialHistoryFormatter";

export interface MaterialHistoryTableProps {
  histories: MaterialHistory[];
  isFullPage?: boolean;
  handleOpenDetails: (id: number) => void;
}

export const historyTagPalette = (history: MaterialHistory) => (history.isSuccess === false ? "red" : (history.historyType?.color ?? "gray"));

export function HistoryAuthor({ history }: { history: MaterialHistory }) {
  const name = history.createdByUser?.name ?? "";
  return (
    <Flex align="center" gap="3">
      <Avatar.Root size="md" colorPalette={paletteByInitial(name)}>
        <Avatar.Fallback>{initialsOf(name)}</Avatar.Fallback>
        {history.createdByUser?.photo ? <Avatar.Image src={imageUrl(history.createdByUser.photo)} alt={name} /> : null}
      </Avatar.Root>
      <Text>{name}</Text>
    </Flex>
  );
}

// The page size is the table's own (a full page or a dialog), not a person's choice.
const KEEP_PAGE_SIZE = () => {};

/** A material's histories, paged in the page: 12 rows on a full page, 11 in a dialog. */
export function MaterialHistoryTable({ histories, isFullPage, handleOpenDetails }: MaterialHistoryTableProps) {
  const perPage = isFullPage ? 12 : 11;
  const [page, setPage] = useState(1);
  useEffect(() => setPage(1), [histories]);
  const rows = histories.slice((page - 1) * perPage, page * perPage);
  return (
    <Flex direction="column" gap="3" w="full">
      <DataTable data-testid="material-history-table">
        <DataTableHeader>
          <Table.ColumnHeader>{t("label:date")}</Table.ColumnHeader>
          <Table.ColumnHeader>{t("label:event")}</Table.ColumnHeader>
          <Table.ColumnHeader hideBelow="lg">{t("label:description")}</Table.ColumnHeader>
          <Table.ColumnHeader>{t("label:responsible")}</Table.ColumnHeader>
          <Table.ColumnHeader />
        </DataTableHeader>
        <DataTableBody>
          {rows.map((history) => (
            <Table.Row key={history.id} data-testid="history-row">
              <Table.Cell>
                <Text>{formatRelativeDay(history.createdAt)}</Text>
                <Text color="gray.500">{formatDate(history.createdAt, "date:time")}</Text>
              </Table.Cell>
              <Table.Cell>
                <Tag colorPalette={historyTagPalette(history)} data-testid="history-event">
                  {history.historyType?.name}
                </Tag>
              </Table.Cell>
              <Table.Cell hideBelow="lg">
                <Text lineClamp={2} data-testid="history-description">
                  <BoldMarkup text={MaterialHistoryFormatter.getDescription(history)} />
                </Text>
              </Table.Cell>
              <Table.Cell>
                <HistoryAuthor history={history} />
              </Table.Cell>
              <Table.Cell>
                <IconButton variant="ghost" aria-label={t("action:view")} onClick={() => handleOpenDetails(history.id)} data-testid="history-open">
                  <Eye />
                </IconButton>
              </Table.Cell>
            </Table.Row>
          ))}
        </DataTableBody>
      </DataTable>
      <Paginator
        hideItemPerPageSelector
        paginateContext={{ page, setPage, itemsPerPage: perPage, setItemsPerPage: KEEP_PAGE_SIZE, totalItems: histories.length }}
      />
    </Flex>
  );
}
