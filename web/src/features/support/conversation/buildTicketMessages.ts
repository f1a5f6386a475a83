import { parseISO } from "date-fns";
import type { HelpdeskDocument, HelpdeskTicket, TicketFollowup } from "../../../api/helpdesk/types";
import { DateFormatKey, formatDate } from "../../../ui/helpers/dates";
import { htmlToPlainText } from "./htmlToPlainText";

export interface TicketMessage {
  id: string;
  content: string;
  timestamp: string;
  isUser: boolean;
  documents: HelpdeskDocument[];
  date: string;
}

function message(id: string, content: string | null | undefined, date: string, isUser: boolean, documents?: HelpdeskDocument[] | null): TicketMessage {
  return { id, content: htmlToPlainText(content), timestamp: formatDate(date, DateFormatKey.DATE_TIME), isUser, documents: documents ?? [], date };
}

const timeOf = (date: string) => parseISO(date).getTime() || 0;

/** The ticket's own text, then its dated follow-ups, oldest first; ties keep that order. */
export function buildTicketMessages(
  ticket: HelpdeskTicket | null | undefined,
  followups: TicketFollowup[] | null | undefined,
  currentUserId: number | null | undefined,
  ownIds: Set<number>,
): TicketMessage[] {
  const messages: TicketMessage[] = [];
  if (ticket?.content && ticket.date) messages.push(message(`ticket-${ticket.id}`, ticket.content, ticket.date, true, ticket.documents));
  for (const followup of followups ?? []) {
    if (!followup.date) continue;
    const byUser =
      ownIds.has(Number(followup.id)) ||
      (followup.users_id !== null &&
        followup.users_id !== undefined &&
        currentUserId !== null &&
        currentUserId !== undefined &&
        Number(followup.users_id) === Number(currentUserId));
    messages.push(message(String(followup.id), followup.content, followup.date, byUser, followup.documents));
  }
  // Array.prototype.sort is stable, so equal dates keep the order above.
  return messages.sort((a, b) => timeOf(a.date) - timeOf(b.date));
}
