import type { RouteObject } from "react-router";

export const REGISTER_ROUTES: RouteObject[] = [];
export const EDIT_ROUTES: RouteObject[] = [];
export const INSPECTION_ROUTES: RouteObject[] = [];
export const STOCK_LIST_ROUTES: RouteObject[] = [];
export const STOCK_VIEW_ROUTES: RouteObject[] = [];
