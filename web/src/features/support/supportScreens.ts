// The support screens load as one chunk: one lazy boundary keeps the entry's preload table small.
export { SupportSelectView } from "./tickets/SupportSelectView";
export { TicketListScreenRoute } from "./tickets/TicketListScreen";
export { TicketDetailsScreen } from "./conversation/TicketDetailsScreen";
export { NewTicketScreen } from "./tickets/NewTicketScreen";
export { SuggestionListScreenRoute } from "./suggestions/SuggestionListScreen";
export { SuggestionDetailsScreen } from "./suggestions/SuggestionDetailsScreen";
export { NewSuggestionScreen } from "./suggestions/NewSuggestionScreen";
