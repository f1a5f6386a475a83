import type { RouteObject } from "react-router";

export const CONFIGURATION_ROUTES: RouteObject[] = [];
export const MANUAL_LABEL_ROUTES: RouteObject[] = [];
