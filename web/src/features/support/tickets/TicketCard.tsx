import { Box, Flex, Table, Text } from "@chakra-ui/react";
import { Lightbulb, MessageSquare, User } from "lucide-react";
import type { HelpdeskTicket } from "../../../api/helpdesk/types";
import { DateFormatKey, formatDate } from "../../../ui/helpers/dates";
import { t } from "../../../app/i18n/t";
import { RatingButtons } from "./RatingButtons";
import { parseCreatedBy } from "./ticketModel";
import { TicketStatusBadge } from "./TicketStatusBadge";

export type TicketKind = "ticket" | "suggestion";

export interface TicketRowProps {
  record: HelpdeskTicket & { userRate?: "LIKE" | "DISLIKE" | null };
  kind: TicketKind;
  onPress: () => void;
  onLike?: () => void;
  onDislike?: () => void;
}

/** The subject, or "Ticket #12" / "Sugestão #12" when it has none. */
export function ticketSubject(record: HelpdeskTicket, kind: TicketKind): string {
  return record.name ? record.name : `${kind === "ticket" ? "Ticket" : "Sugestão"} #${record.id}`;
}

function Rating({ record, kind, onLike, onDislike, round }: Omit<TicketRowProps, "onPress"> & { round?: boolean }) {
  if (kind !== "suggestion" || !onLike || !onDislike) return null;
  return <RatingButtons likes={record.likes} dislikes={record.dislikes} userRate={record.userRate} onLike={onLike} onDislike={onDislike} round={round} />;
}

export function TicketCard({ record, kind, onPress, onLike, onDislike }: TicketRowProps) {
  const { userName, content } = parseCreatedBy(record.content);
  const Icon = kind === "ticket" ? MessageSquare : Lightbulb;
  return (
    <Flex
      direction="column"
      gap="3"
      p="5"
      borderWidth="1px"
      rounded="2xl"
      cursor="pointer"
      h={{ base: "380px", xl: kind === "ticket" ? "270px" : "305px" }}
      transition="all 0.2s"
      _hover={{ transform: "translateY(-2px)", boxShadow: "lg" }}
      onClick={onPress}
      data-testid="ticket-card"
    >
      <Flex justify="space-between" align="center" color="gray.600">
        <Flex align="center" gap="2">
          <Icon size={20} />
          <Text>{t(`entity:${kind}`)}</Text>
        </Flex>
        <Text>#{record.id}</Text>
      </Flex>
      <Text fontWeight="bold" fontSize="xl" lineClamp={2} data-testid="ticket-subject">
        {ticketSubject(record, kind)}
      </Text>
      <Text color="gray.700" lineClamp={kind === "ticket" ? 3 : 2} flex="1">
        {content}
      </Text>
      <Rating record={record} kind={kind} onLike={onLike} onDislike={onDislike} />
      <Flex align="center" gap="3" wrap="wrap">
        <TicketStatusBadge status={record.status} />
        <Text color="gray.600">{formatDate(record.date, DateFormatKey.DATE_TIME)}</Text>
        {userName ? (
          <Flex align="center" gap="1" ms="auto" color="gray.600">
            <User size={16} />
            <Text>{userName}</Text>
          </Flex>
        ) : null}
      </Flex>
    </Flex>
  );
}

export function TicketTableRow({ record, kind, onPress, onLike, onDislike }: TicketRowProps) {
  return (
    <Table.Row cursor="pointer" onClick={onPress} data-testid="ticket-row">
      <Table.Cell textAlign="center">{record.id}</Table.Cell>
      <Table.Cell>-</Table.Cell>
      <Table.Cell>
        <Text lineClamp={1}>{ticketSubject(record, kind)}</Text>
      </Table.Cell>
      <Table.Cell>{`${formatDate(record.date, DateFormatKey.DATE_TIME)} `}</Table.Cell>
      <Table.Cell>
        <TicketStatusBadge status={record.status} fontSize="sm" />
      </Table.Cell>
      {kind === "suggestion" ? (
        <Table.Cell>
          <Box>
            <Rating record={record} kind={kind} onLike={onLike} onDislike={onDislike} round />
          </Box>
        </Table.Cell>
      ) : null}
    </Table.Row>
  );
}
