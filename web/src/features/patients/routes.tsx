import type { RouteObject } from "react-router";

export const PATIENT_ROUTES: RouteObject[] = [];
export const SURGERY_ROUTES: RouteObject[] = [];
export const TRIAGE_ROUTES: RouteObject[] = [];
