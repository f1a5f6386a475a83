import type { RouteObject } from "react-router";
import { FilterProvider } from "../../ui/lists/FilterProvider";

const supportSelectView = () => import("./tickets/SupportSelectView").then((m) => ({ Component: m.SupportSelectView }));

export const SUPPORT_ROUTES: RouteObject[] = [
  {
    path: "support",
    children: [
      { index: true, lazy: supportSelectView },
      {
        path: "tickets",
        lazy: () =>
          import("./tickets/TicketListScreen").then((m) => ({
            Component: () => (
              <FilterProvider initialItemsPerPage={6}>
                <m.TicketListScreen />
              </FilterProvider>
            ),
          })),
      },
      { path: "ticket-details", lazy: () => import("./conversation/TicketDetailsScreen").then((m) => ({ Component: m.TicketDetailsScreen })) },
      { path: "new-ticket", lazy: () => import("./tickets/NewTicketScreen").then((m) => ({ Component: m.NewTicketScreen })) },
      {
        path: "suggestions",
        lazy: () =>
          import("./suggestions/SuggestionListScreen").then((m) => ({
            Component: () => (
              <FilterProvider initialItemsPerPage={6}>
                <m.SuggestionListScreen />
              </FilterProvider>
            ),
          })),
      },
      { path: "suggestion-details", lazy: () => import("./suggestions/SuggestionDetailsScreen").then((m) => ({ Component: m.SuggestionDetailsScreen })) },
      { path: "new-suggestion", lazy: () => import("./suggestions/NewSuggestionScreen").then((m) => ({ Component: m.NewSuggestionScreen })) },
    ],
  },
];

/** The same entry screen under "/home"; the router mounts it beside the home screens. */
export const SUPPORT_HOME_ROUTES: RouteObject[] = [{ path: "home/support-select-view", lazy: supportSelectView }];
