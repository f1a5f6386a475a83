import { Flex, Table } from "@chakra-ui/react";
import { Search } from "lucide-react";
import { t } from "../../../app/i18n/t";
import { EmptyState } from "../../../ui/layout/EmptyState";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { RequestFailure, type ViewRequest } from "../../../ui/RequestFailure";
import { DataTable, DataTableBody, DataTableHeader } from "../../../ui/lists/DataTable";
import { ListBody } from "../../../ui/lists/ListBody";
import { TicketCard, TicketTableRow, type TicketKind, type TicketRowProps } from "./TicketCard";

export interface TicketListProps {
  records: TicketRowProps["record"][];
  kind: TicketKind;
  loading?: boolean;
  /** The list's request: once failed, its error and retry stand in the list's place. */
  request?: ViewRequest;
  onSelect: (id: number) => void;
  onLike?: (id: number) => void;
  onDislike?: (id: number) => void;
}

/** Tickets or suggestions as cards or a table (the screen's footer holds their paginator). */
export function TicketList({ records, kind, loading, request, onSelect, onLike, onDislike }: TicketListProps) {
  const rowProps = (record: TicketRowProps["record"]) => ({
    record,
    kind,
    onPress: () => onSelect(record.id),
    onLike: onLike ? () => onLike(record.id) : undefined,
    onDislike: onDislike ? () => onDislike(record.id) : undefined,
  });
  let body;
  if (request?.isError) body = <RequestFailure request={request} />;
  else if (loading) body = <LoadingSpinner full h="full" data-testid="ticket-list-loading" />;
  else if (records.length === 0)
    // Small: the list's room under the tabs is short on the kiosk's screen.
    body = <EmptyState size="sm" py="2" icon={<Search />} title={t("common:empty:default", { entity: kind })} description={t("common:empty:filters")} />;
  else
    body = (
      <ListBody
        rows={records}
        rowKey={(record) => record.id}
        card={(record) => <TicketCard {...rowProps(record)} />}
        table={() => (
          <DataTable>
            <DataTableHeader>
              <Table.ColumnHeader>{t("label:number")}</Table.ColumnHeader>
              <Table.ColumnHeader>{t("label:image")}</Table.ColumnHeader>
              <Table.ColumnHeader>{t("label:subject")}</Table.ColumnHeader>
              <Table.ColumnHeader>{t("label:dateTime")}</Table.ColumnHeader>
              <Table.ColumnHeader>{t("label:status")}</Table.ColumnHeader>
              {kind === "suggestion" ? <Table.ColumnHeader>{t("label:evaluation")}</Table.ColumnHeader> : null}
            </DataTableHeader>
            <DataTableBody>
              {records.map((record) => (
                <TicketTableRow key={record.id} {...rowProps(record)} />
              ))}
            </DataTableBody>
          </DataTable>
        )}
      />
    );
  return (
    <Flex direction="column" flex="1" minH="0" overflowY="auto" data-testid="ticket-list">
      {body}
    </Flex>
  );
}
