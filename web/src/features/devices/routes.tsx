import type { RouteObject } from "react-router";

export const CONFIGURATION_ROUTES: RouteObject[] = [
  { path: "/configuration", lazy: () => import("./configuration/ConfigurationScreen").then((m) => ({ Component: m.ConfigurationScreen })) },
];
export const MANUAL_LABEL_ROUTES: RouteObject[] = [
  {
    path: "manual-label",
    // The label renderer and the QR maker load with the screen that prints.
    lazy: async () => ({ Component: (await import("./manual-label/ManualLabelScreen")).ManualLabelScreen }),
  },
];
