import { useGqlQuery, type GqlQueryOptions } from "../client";
import { DASHBOARD, MINI_DASHBOARD, MONTHLY_INSPECTIONS_PANORAMA } from "./documents";
import type { DashboardCounts, MiniDashboard, MiniDashboardVariables, MonthlyInspections } from "./types";

export const useDashboard = (options?: GqlQueryOptions<DashboardCounts | null>) => useGqlQuery<DashboardCounts | null>(DASHBOARD, {}, options);

export const useMiniDashboard = (variables: MiniDashboardVariables, options?: GqlQueryOptions<MiniDashboard | null>) =>
  useGqlQuery<MiniDashboard | null>(MINI_DASHBOARD, variables, options);

export const useMonthlyInspectionsPanorama = (options?: GqlQueryOptions<MonthlyInspections[] | null>) =>
  useGqlQuery<MonthlyInspections[] | null>(MONTHLY_INSPECTIONS_PANORAMA, {}, options);
