import { CalendarClock, Clock4, PackageCheck, PackageOpen, Stethoscope, type LucideIcon } from "lucide-react";
import { format } from "date-fns";
import type { DashboardCounts, MonthlyInspections } from "../../../api/dashboard/types";
import { formatDuration, localeOf } from "../../../ui/helpers/dates";
import { storedLanguage } from "../../../app/i18n/languages";

/** No back-end figure carries the autoclave time yet; the card reads this until one does. */
export const DEFAULT_AUTOCLAVE_MINUTES = 90;

export interface DashboardCardsData {
  surgeriesDone: number;
  arsenal: { quantity: number; total: number };
  materialsInSurgery: number;
  averageTimeInSurgery: string;
  averageTimeInAutoclave: string;
}

export interface DashboardExtraValues {
  averageTimeInAutoclave?: number;
}

export interface DashboardCardRecord {
  id: number;
  title: string;
  description: string;
  quantity?: number;
  total?: number;
  time?: string;
  icon: LucideIcon;
  iconColor: string;
  iconBg: string;
  bg: string;
  url?: string;
}

export interface ChartRow {
  monthWithYear: string;
  year: number;
  success: number;
  failure: number;
}

const count = (value: number | null | undefined) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

function card(
  id: number,
  key: string,
  look: Pick<DashboardCardRecord, "icon" | "iconColor" | "iconBg" | "bg">,
  value: Partial<DashboardCardRecord>,
  url?: string,
): DashboardCardRecord {
  return { id, title: `dashboard:${key}:title`, description: `dashboard:${key}:description`, ...look, ...value, url };
}

/** Turns the back-end's dashboard records into what the cards and the chart show. */
export const DashboardConverter = {
  formatDashboardCardsData(record: DashboardCounts | null | undefined, extra: DashboardExtraValues = {}): DashboardCardsData | undefined {
    if (!record) return undefined;
    return {
      surgeriesDone: count(record.recentSurgeriesCount),
      arsenal: { quantity: count(record.availableMaterialsCount), total: count(record.totalMaterialsCount) },
      materialsInSurgery: count(record.surgeryRoomMaterialsCount),
      averageTimeInSurgery: formatDuration(count(record.averageSurgeryTimeMinutes)),
      averageTimeInAutoclave: formatDuration(extra.averageTimeInAutoclave ?? DEFAULT_AUTOCLAVE_MINUTES),
    };
  },

  createDashboardCards(data: DashboardCardsData | undefined): DashboardCardRecord[] {
    if (!data) return [];
    return [
      card(
        1,
        "surgeryDone",
        { icon: Stethoscope, iconColor: "cyan.500", iconBg: "cyan.100", bg: "cyan.50" },
        { quantity: data.surgeriesDone },
        "/dashboard/surgeries-done",
      ),
      card(2, "arsenal", { icon: PackageCheck, iconColor: "purple.500", iconBg: "purple.200", bg: "purple.50" }, data.arsenal, "/dashboard/materials-in-stock"),
      card(
        3,
        "materialsInSurgery",
        { icon: PackageOpen, iconColor: "blue.900", iconBg: "blue.100", bg: "blue.50" },
        { quantity: data.materialsInSurgery },
        "/dashboard/materials-in-surgery",
      ),
      card(
        5,
        "averageTimeInSurgery",
        { icon: CalendarClock, iconColor: "orange.500", iconBg: "orange.100", bg: "orange.50" },
        { time: data.averageTimeInSurgery },
      ),
      card(6, "averageTimeInAutoclave", { icon: Clock4, iconColor: "blue.900", iconBg: "blue.100", bg: "blue.50" }, { time: data.averageTimeInAutoclave }),
    ];
  },

  /** One chart row per month: "MMM/yy" upper-cased in the page's load-time language. */
  formatChartRows(rows: Partial<MonthlyInspections>[] | null | undefined, now: Date = new Date()): ChartRow[] {
    const locale = localeOf(storedLanguage());
    return (rows ?? []).map((row) => {
      const year = row.year ?? now.getFullYear();
      const month = new Date(year, (row.month ?? 1) - 1, 1);
      return { monthWithYear: format(month, "MMM/yy", { locale }).toUpperCase(), year, success: count(row.success), failure: count(row.failure) };
    });
  },
};
