import type { RouteObject } from "react-router";

export const CONFIGURATION_ROUTES: RouteObject[] = [
  { path: "/configuration", lazy: () => import("./configuration/ConfigurationScreen").then((m) => ({ Component: m.ConfigurationScreen })) },
];
export const MANUAL_LABEL_ROUTES: RouteObject[] = [];
