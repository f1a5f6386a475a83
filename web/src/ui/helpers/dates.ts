import {
  endOfDay,
  format as formatWithPattern,
  formatDuration as formatDurationWords,
  intervalToDuration,
  isToday,
  isValid,
  isYesterday,
  parse,
  parseISO,
  type Locale,
} from "date-fns";
import { enUS, es, ptBR } from "date-fns/locale";
import { capitalize } from "../../app/i18n/letterCase";
import { storedLanguage } from "../../app/i18n/languages";
import { currentLanguage, t } from "../../app/i18n/t";

export const DateFormatKey = {
  WITH_LONG_WEEKDAY: "date:withLongWeekday",
  WITH_SHORT_WEEKDAY: "date:withShortWeekday",
  FULL: "date:full",
  DATE_TIME: "date:dateTime",
  LONG: "date:long",
  SHORT: "date:short",
  TIME: "date:time",
  ISO_DATE: "date:isoDate",
  DATE: "date:date",
} as const;
export type DateFormatKey = (typeof DateFormatKey)[keyof typeof DateFormatKey];

export const DATE_LOCALES: Record<string, Locale> = { pt: ptBR, en: enUS, es };
export const MIN_BIRTH_YEAR = 1900;
const FIXED_DATE_PATTERN = "dd/MM/yyyy";

export function localeOf(language: string): Locale {
  return DATE_LOCALES[language] ?? ptBR;
}

/** Locale of the language in force when the page's script was evaluated. */
const LOAD_TIME_LOCALE = localeOf(storedLanguage());

/** Locale of the language in force now. */
export function currentDateLocale(): Locale {
  return localeOf(currentLanguage());
}

/** A moment (a date or an ISO text, in UTC as the back-end sends it) as a date, read in the kiosk's time zone. */
function toDate(value: Date | string | null | undefined): Date | undefined {
  if (value === null || value === undefined || value === "") return undefined;
  const date = value instanceof Date ? value : parseISO(value);
  return isValid(date) ? date : undefined;
}

function formatSafely(date: Date | undefined, pattern: string, locale: Locale = LOAD_TIME_LOCALE): string {
  if (!date) return "";
  try {
    return formatWithPattern(date, pattern, { locale });
  } catch {
    return "";
  }
}

export function formatDate(value: Date | string | null | undefined, key: string = DateFormatKey.SHORT): string {
  return formatSafely(toDate(value), t(key));
}

/** The date in the fixed day-month-year pattern, the same in every language (no catalogue key). */
export function formatFixedDate(value: Date | string | null | undefined): string {
  return formatSafely(toDate(value), FIXED_DATE_PATTERN);
}

/**
 * The calendar date ("yyyy-MM-dd") of a date-only value that arrives as a date or a date-time
 * text: its own date part, never read through a local date-time (which moves it a day west of UTC).
 */
export function calendarDateOf(value: string | null | undefined): string {
  const match = /^(\d{4}-\d{2}-\d{2})(?:$|T)/.exec(value ?? "");
  return match ? match[1] : "";
}

/** A date-only value: its calendar date read as yyyy-MM-dd in local time (no time-zone shift). */
export function formatDateOnly(value: string | null | undefined, key: string = DateFormatKey.DATE): string {
  if (!value) return "";
  const date = parse(calendarDateOf(value), "yyyy-MM-dd", new Date());
  return isValid(date) ? formatSafely(date, t(key)) : "";
}

export function formatTime(value: Date | string | null | undefined): string {
  return formatDate(value, DateFormatKey.TIME);
}

export function formatHourMinute(hours: number, minutes: number): string {
  const date = new Date(2000, 0, 1, hours, minutes);
  return formatSafely(date, t(DateFormatKey.TIME));
}

/** Days, hours and minutes in words; units that are zero are left out; 0 gives zero minutes. */
export function formatDuration(minutes: number): string {
  const locale = currentDateLocale();
  if (!Number.isFinite(minutes) || minutes <= 0) {
    return formatDurationWords({ minutes: 0 }, { locale, format: ["minutes"], zero: true });
  }
  const totalMinutes = Math.round(minutes);
  const days = Math.floor(totalMinutes / 1440);
  const hours = Math.floor((totalMinutes % 1440) / 60);
  return formatDurationWords({ days, hours, minutes: totalMinutes % 60 }, { locale, format: ["days", "hours", "minutes"], delimiter: " " });
}

/** Time since a date in words: years alone, months alone from three months on, else months and days. */
export function formatElapsedSince(value: string | null | undefined, now: Date = new Date()): string {
  const start = toDate(value ?? undefined);
  if (!start || start > now) return "";
  const span = intervalToDuration({ start, end: now });
  const locale = currentDateLocale();
  if ((span.years ?? 0) >= 1) return formatDurationWords({ years: span.years }, { locale, format: ["years"] });
  if ((span.months ?? 0) >= 3) return formatDurationWords({ months: span.months }, { locale, format: ["months"] });
  return formatDurationWords({ months: span.months ?? 0, days: span.days ?? 0 }, { locale, format: ["months", "days"], delimiter: " " });
}

export function parseHourMinute(text?: string | null, lowestHours = 0, lowestMinutes = 0): { hours: number; minutes: number } {
  if (!text) return { hours: lowestHours, minutes: lowestMinutes };
  const [h, m] = text.split(":");
  const hours = Number.parseInt(h ?? "", 10);
  const minutes = Number.parseInt(m ?? "", 10);
  return {
    hours: Math.max(Number.isNaN(hours) ? lowestHours : hours, lowestHours),
    minutes: Math.max(Number.isNaN(minutes) ? lowestMinutes : minutes, lowestMinutes),
  };
}

export function padTime(text?: string | null): string {
  if (!text) return "00:00";
  const [h, m] = text.split(":");
  return `${(h ?? "").padStart(2, "0")}:${(m || "00").padStart(2, "0")}`;
}

/** A calendar date and a time of day (the period pickers' fields), read as one local date-time. */
export function combineDateTime(dateText: string | null | undefined, timeText = "00:00"): Date {
  if (!dateText) throw new Error("Date string is required");
  const combined = `${calendarDateOf(dateText) || dateText} ${padTime(timeText)}`;
  const date = parse(combined, "yyyy-MM-dd HH:mm", new Date());
  if (!isValid(date)) throw new Error(`Invalid date or time: ${combined}`);
  return date;
}

export function currentDateText(key: string = DateFormatKey.FULL): string {
  return capitalize(formatDate(new Date(), key));
}

/** "Hoje", "Ontem" or the short date of a moment, by its day in the kiosk's time zone. */
export function formatRelativeDay(value: Date | string | null | undefined): string {
  const date = toDate(value);
  if (!date) return "";
  if (isToday(date)) return t("common:today");
  if (isYesterday(date)) return t("common:yesterday");
  return formatDate(date);
}

export function formatDateAtTime(
  value: Date | string | null | undefined,
  datePattern: string = FIXED_DATE_PATTERN,
  timeKey: string = DateFormatKey.TIME,
): string {
  const date = toDate(value);
  if (!date) return "";
  return t("common:dateTimeWithAt", { date: formatSafely(date, datePattern), time: formatSafely(date, t(timeKey)) });
}

/** A typed birth date of eight digits, as yyyyMMdd or ddMMyyyy; not in the future, not before 1900. */
export function parseBirthDate(text: string | null | undefined, now: Date = new Date()): Date | undefined {
  const digits = (text ?? "").replace(/\D/g, "");
  if (digits.length !== 8) return undefined;
  const latest = endOfDay(now);
  for (const pattern of ["yyyyMMdd", "ddMMyyyy"]) {
    const date = parse(digits, pattern, new Date());
    if (isValid(date) && date <= latest && date.getFullYear() >= MIN_BIRTH_YEAR) return date;
  }
  return undefined;
}
