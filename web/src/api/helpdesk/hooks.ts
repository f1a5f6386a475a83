import { useGqlMutation, useGqlQuery, useGqlRealtimeQuery, type GqlMutationOptions, type GqlQueryOptions } from "../client";
import type { IdRecord, IdVariables, InputVariables, Paged } from "../scalars";
import {
  CHECK_GLPI_SERVICE,
  CREATE_GLPI_TICKET_FOLLOWUP,
  CREATE_RATE_SUGGESTION,
  CREATE_TICKET,
  GET_RATE_SUGGESTION_BY_USER,
  GET_TICKET,
  GET_TICKET_FOLLOWUPS,
  GLPI_TICKETS,
} from "./documents";
import {
  TicketCategory,
  type AddFollowupInput,
  type CreateRateSuggestionInput,
  type CreateTicketInput,
  type GlpiServiceStatus,
  type GlpiTicketsVariables,
  type HelpdeskTicket,
  type RateSuggestionByUserVariables,
  type SuggestionRating,
  type TicketFollowup,
} from "./types";

type TicketPage = Paged<HelpdeskTicket> | null;

/** `GlpiTickets` variables with the list's category put into `searchInput`. */
export function ticketSearch(variables: GlpiTicketsVariables | undefined, category: TicketCategory): GlpiTicketsVariables {
  return { ...variables, searchInput: { ...variables?.searchInput, category } };
}

export const useCheckGlpiService = (options?: GqlQueryOptions<GlpiServiceStatus | null>) =>
  useGqlQuery<GlpiServiceStatus | null>(CHECK_GLPI_SERVICE, {}, options);

export const useSupportTickets = (variables?: GlpiTicketsVariables, options?: GqlQueryOptions<TicketPage>) =>
  useGqlQuery<TicketPage>(GLPI_TICKETS, ticketSearch(variables, TicketCategory.SupportTicket), options);

export const useSuggestions = (variables?: GlpiTicketsVariables, options?: GqlQueryOptions<TicketPage>) =>
  useGqlQuery<TicketPage>(GLPI_TICKETS, ticketSearch(variables, TicketCategory.Suggestion), options);

export const useGetTicket = (variables: IdVariables, options?: GqlQueryOptions<HelpdeskTicket | null>) =>
  useGqlQuery<HelpdeskTicket | null>(GET_TICKET, variables, options);

/** Polled every 3 s, keyed by the document, `{ ticketId }` and "realtime". */
export const useGetTicketFollowups = (variables: { ticketId: number }, options?: GqlQueryOptions<TicketFollowup[] | null>) =>
  useGqlRealtimeQuery<TicketFollowup[] | null>(GET_TICKET_FOLLOWUPS, variables, options);

export const useCreateTicket = (options?: GqlMutationOptions<IdRecord, InputVariables<CreateTicketInput>>) =>
  useGqlMutation<IdRecord, InputVariables<CreateTicketInput>>(CREATE_TICKET, options);

/** The one mutation whose variable is not `input`: call with `{ addFollowupInput }`. */
export const useCreateGlpiTicketFollowup = (options?: GqlMutationOptions<IdRecord, { addFollowupInput: AddFollowupInput }>) =>
  useGqlMutation<IdRecord, { addFollowupInput: AddFollowupInput }>(CREATE_GLPI_TICKET_FOLLOWUP, options);

export const useGetRateSuggestionByUser = (variables: RateSuggestionByUserVariables, options?: GqlQueryOptions<SuggestionRating | null>) =>
  useGqlQuery<SuggestionRating | null>(GET_RATE_SUGGESTION_BY_USER, variables, options);

export const useCreateRateSuggestion = (options?: GqlMutationOptions<SuggestionRating, InputVariables<CreateRateSuggestionInput>>) =>
  useGqlMutation<SuggestionRating, InputVariables<CreateRateSuggestionInput>>(CREATE_RATE_SUGGESTION, options);
