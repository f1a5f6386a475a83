import type { RouteObject } from "react-router";

export const EQUIPMENT_ROUTES: RouteObject[] = [];
