import { describe, expect, it } from "vitest";
import { ticketSearch } from "./hooks";
import { TicketCategory } from "./types";

describe("ticketSearch", () => {
  it("adds the list's category to the caller's search, overriding one the caller set", () => {
    const variables = { searchInput: { skip: 12, take: 12, criteria: "IMPRESSORA", category: 1 as const } };
    expect(ticketSearch(variables, TicketCategory.Suggestion)).toEqual({
      searchInput: { skip: 12, take: 12, criteria: "IMPRESSORA", category: 2 },
    });
    expect(variables.searchInput.category).toBe(1);
  });

  it("always sends searchInput, even when the caller gives none", () => {
    expect(ticketSearch(undefined, TicketCategory.SupportTicket)).toEqual({ searchInput: { category: 1 } });
  });
});
