import type { RouteObject } from "react-router";

export const COMPLIANCE_ROUTES: RouteObject[] = [];
export const DASHBOARD_ROUTES: RouteObject[] = [];
export const HOME_ROUTES: RouteObject[] = [];
