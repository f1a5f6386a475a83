import { addMinutes, format } from "date-fns";
import { combineDateTime } from "../../../ui/helpers/dates";

export const DEFAULT_MIN_INTERVAL_MINUTES = 30;
const STEP_MS = 10 * 60 * 1000;

/** The shortest cycle: the configured minutes, else 30 (also for 0 or nonsense). */
export function minIntervalMinutes(configured: unknown): number {
  const minutes = Number(configured);
  return Number.isFinite(minutes) && minutes > 0 ? minutes : DEFAULT_MIN_INTERVAL_MINUTES;
}

/** The next multiple of 10 minutes; seconds and milliseconds count, an exact multiple stays. */
export function roundUpToTenMinutes(now: Date): Date {
  return new Date(Math.ceil(now.getTime() / STEP_MS) * STEP_MS);
}

export interface PeriodFields {
  startDate: string;
  startHour: string;
  endDate: string;
  endHour: string;
}

const dateText = (date: Date) => format(date, "yyyy-MM-dd");
const hourText = (date: Date) => format(date, "HH:mm");

/** What the period dialog proposes when it opens, and the end's earliest date. */
export function proposedPeriod(now: Date, minutes: number): { fields: PeriodFields; minEnd: Date } {
  const start = roundUpToTenMinutes(now);
  const end = addMinutes(start, minutes);
  return { fields: { startDate: dateText(start), startHour: hourText(start), endDate: dateText(end), endHour: hourText(end) }, minEnd: end };
}

/**
 * After a picker is confirmed: the end pushed to the minimum end when it is missing or earlier.
 * Nothing is known without a readable start; an unreadable end counts as missing.
 */
export function adjustedPeriod(fields: Partial<PeriodFields>, minutes: number): { end?: Pick<PeriodFields, "endDate" | "endHour">; minEnd?: Date } {
  const startDate = fields.startDate?.trim();
  const startHour = fields.startHour?.trim();
  if (!startDate || !startHour) return {};
  let start: Date;
  try {
    start = combineDateTime(startDate, startHour);
  } catch (error) {
    console.error("Erro ao processar data de início:", error);
    return {};
  }
  const minEnd = addMinutes(start, minutes);
  const endDate = fields.endDate?.trim();
  const endHour = fields.endHour?.trim();
  let end: Date | undefined;
  if (endDate && endHour) {
    try {
      end = combineDateTime(endDate, endHour);
    } catch (error) {
      console.warn("Erro ao processar data de término:", error);
    }
  }
  if (!end || end < minEnd) return { end: { endDate: dateText(minEnd), endHour: hourText(minEnd) }, minEnd };
  return { minEnd };
}
