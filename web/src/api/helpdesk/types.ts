import type { SuggestionRateEnum } from "../enums";
import type { DateTime, Int } from "../scalars";

/** Ticket category: 1 support ticket, 2 suggestion. */
export const TicketCategory = { SupportTicket: 1, Suggestion: 2 } as const;
export type TicketCategory = (typeof TicketCategory)[keyof typeof TicketCategory];

/** An attachment of a ticket or follow-up. */
export interface HelpdeskDocument {
  id: Int;
  name?: string | null;
  filename?: string | null;
  mime?: string | null;
  link?: string | null;
  filesize?: Int | null;
  content?: string | null;
}

/**
 * A helpdesk ticket with the helpdesk's own field names. `status` 1 new to 6 closed,
 * `priority` 1 very low to 5 very high, `type` 1 incident or 2 request.
 */
export interface HelpdeskTicket {
  id: Int;
  name?: string | null;
  content?: string | null;
  status?: Int | null;
  priority?: Int | null;
  type?: Int | null;
  date?: string | null;
  date_mod?: string | null;
  closedate?: string | null;
  solvedate?: string | null;
  urgency?: Int | null;
  impact?: Int | null;
  category?: TicketCategory | Int | null;
  requesttype_id?: Int | null;
  users_id_recipient?: Int | null;
  entities_id?: Int | null;
  likes?: Int | null;
  dislikes?: Int | null;
  documents?: HelpdeskDocument[] | null;
}

export interface TicketFollowup {
  id: Int;
  content?: string | null;
  users_id?: Int | null;
  date?: string | null;
  date_mod?: string | null;
  is_private?: Int | boolean | null;
  documents?: HelpdeskDocument[] | null;
}

export interface SuggestionRating {
  id: Int;
  rate: SuggestionRateEnum;
  userId: Int;
  suggestionId: Int;
  createdAt?: DateTime | null;
}

export interface GlpiServiceStatus {
  status?: unknown;
}

/** `SearchTicketsInput`; the two list hooks add `category`. */
export type SearchTicketsInput = {
  skip?: Int;
  take?: Int;
  /** The search text; absent when empty. */
  criteria?: string;
  category?: TicketCategory;
};

export type GlpiTicketsVariables = {
  searchInput?: SearchTicketsInput;
};

export type TicketAttachmentInput = {
  filename: string;
  content: string;
  mimeType: string;
};

export type CreateTicketInput = {
  name: string;
  content: string;
  priority: Int;
  category: TicketCategory;
  type?: Int;
  documents?: TicketAttachmentInput[];
};

export type AddFollowupInput = {
  ticketId: Int;
  content: string;
};

export type CreateRateSuggestionInput = {
  userId: Int;
  suggestionId: Int;
  rate: SuggestionRateEnum;
};

export type RateSuggestionByUserVariables = {
  userId: Int;
  suggestionId: Int;
};
