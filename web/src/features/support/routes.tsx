import type { RouteObject } from "react-router";

const supportSelectView = () => import("./supportScreens").then((m) => ({ Component: m.SupportSelectView }));

export const SUPPORT_ROUTES: RouteObject[] = [
  {
    path: "support",
    children: [
      { index: true, lazy: supportSelectView },
      {
        path: "tickets",
        lazy: () => import("./supportScreens").then((m) => ({ Component: m.TicketListScreenRoute })),
      },
      { path: "ticket-details", lazy: () => import("./supportScreens").then((m) => ({ Component: m.TicketDetailsScreen })) },
      { path: "new-ticket", lazy: () => import("./supportScreens").then((m) => ({ Component: m.NewTicketScreen })) },
      {
        path: "suggestions",
        lazy: () => import("./supportScreens").then((m) => ({ Component: m.SuggestionListScreenRoute })),
      },
      { path: "suggestion-details", lazy: () => import("./supportScreens").then((m) => ({ Component: m.SuggestionDetailsScreen })) },
      { path: "new-suggestion", lazy: () => import("./supportScreens").then((m) => ({ Component: m.NewSuggestionScreen })) },
    ],
  },
];

/** The same entry screen under "/home"; the router mounts it beside the home screens. */
export const SUPPORT_HOME_ROUTES: RouteObject[] = [{ path: "home/support-select-view", lazy: supportSelectView }];
