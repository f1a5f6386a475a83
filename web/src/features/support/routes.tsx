import type { RouteObject } from "react-router";

export const SUPPORT_ROUTES: RouteObject[] = [];
