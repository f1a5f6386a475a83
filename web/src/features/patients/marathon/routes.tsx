import type { RouteObject } from "react-router";
import type * as Screens from "./marathonScreens";

const screen = (name: keyof typeof Screens) => () => import("./marathonScreens").then((m) => ({ Component: m[name] }));

export const MARATHON_ROUTES: RouteObject[] = [
  {
    path: "surgery-marathon",
    children: [
      { index: true, lazy: screen("MarathonSelectView") },
      { path: "details", lazy: screen("MarathonDetailsScreen") },
      { path: "start", lazy: screen("MarathonStartWizard") },
      { path: "finish", lazy: screen("MarathonFinishWizard") },
    ],
  },
];

/** The same choice under "/home", as the home menus' marathon entry. */
export const MARATHON_HOME_ROUTES: RouteObject[] = [{ path: "home/marathon-select-view", lazy: screen("MarathonSelectView") }];
