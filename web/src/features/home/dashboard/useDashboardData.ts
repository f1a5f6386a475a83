import { useMemo } from "react";
import { useDashboard, useMonthlyInspectionsPanorama } from "../../../api/dashboard/hooks";
import { DashboardConverter } from "./DashboardConverter";

/** The dashboard's two reads, turned into cards and chart rows. */
export function useDashboardData() {
  const dashboard = useDashboard();
  const panorama = useMonthlyInspectionsPanorama();
  const cards = useMemo(() => DashboardConverter.createDashboardCards(DashboardConverter.formatDashboardCardsData(dashboard.data)), [dashboard.data]);
  const chart = useMemo(() => DashboardConverter.formatChartRows(panorama.data), [panorama.data]);
  // A figure that could not be read is no zero: the failed read is handed on to be shown.
  const failed = [dashboard, panorama].find((query) => query.isError && !query.isFetching);
  return { cards, chart, isFetching: dashboard.isFetching, isFetchingInspections: panorama.isFetching, failed };
}
