import { useMemo } from "react";
import { useDashboard, useMonthlyInspectionsPanorama } from "../../../api/dashboard/hooks";
import { DashboardConverter } from "./DashboardConverter";

/** The dashboard's two reads, turned into cards and chart rows. */
export function useDashboardData() {
  const dashboard = useDashboard();
  const panorama = useMonthlyInspectionsPanorama();
  const cards = useMemo(() => DashboardConverter.createDashboardCards(DashboardConverter.formatDashboardCardsData(dashboard.data)), [dashboard.data]);
  const chart = useMemo(() => DashboardConverter.formatChartRows(panorama.data), [panorama.data]);
  return { cards, chart, isFetching: dashboard.isFetching, isFetchingInspections: panorama.isFetching };
}
