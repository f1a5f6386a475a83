import { gql } from "graphql-tag";

export const CHECK_GLPI_SERVICE = gql`
  query CheckGlpiService {
    checkGlpiService {
      status
    }
  }
`;

export const GLPI_TICKETS = gql`
  query GlpiTickets($searchInput: SearchTicketsInput) {
    glpiTickets(searchInput: $searchInput) {
      total
      list {
        id
        name
        content
        status
        priority
        type
        date
        date_mod
        urgency
        impact
        category
        entities_id
        likes
        dislikes
        documents {
          id
          name
          filename
          mime
          link
          filesize
          content
        }
      }
    }
  }
`;

export const GET_TICKET = gql`
  query GetTicket($id: Int!) {
    glpiTicket(id: $id) {
      id
      name
      content
      status
      priority
      type
      date
      date_mod
      closedate
      solvedate
      urgency
      impact
      category
      requesttype_id
      users_id_recipient
      entities_id
      likes
      dislikes
      documents {
        id
        name
        filename
        mime
        link
        filesize
        content
      }
    }
  }
`;

export const GET_TICKET_FOLLOWUPS = gql`
  query GetTicketFollowups($ticketId: Int!) {
    glpiTicketFollowups(ticketId: $ticketId) {
      id
      content
      users_id
      date
      date_mod
      is_private
      documents {
        id
        name
        filename
        mime
        link
        filesize
        content
      }
    }
  }
`;

export const CREATE_TICKET = gql`
  mutation CreateTicket($input: CreateTicketInput!) {
    createGlpiTicket(createTicketInput: $input) {
      id
    }
  }
`;

export const CREATE_GLPI_TICKET_FOLLOWUP = gql`
  mutation CreateGlpiTicketFollowup($addFollowupInput: AddFollowupInput!) {
    createGlpiTicketFollowup(addFollowupInput: $addFollowupInput) {
      id
    }
  }
`;

export const GET_RATE_SUGGESTION_BY_USER = gql`
  query GetRateSuggestionByUser($userId: Int!, $suggestionId: Int!) {
    rateSuggestionByUser(userId: $userId, suggestionId: $suggestionId) {
      id
      rate
      userId
      suggestionId
      createdAt
    }
  }
`;

export const CREATE_RATE_SUGGESTION = gql`
  mutation CreateRateSuggestion($input: CreateRateSuggestionInput!) {
    createRateSuggestion(createRateSuggestionInput: $input) {
      id
      rate
      userId
      suggestionId
      createdAt
    }
  }
`;
