import { addMonths } from "date-fns";
import { DateFormatKey, formatDate } from "../../helpers/dates";

/** A label's expiry: one calendar month on (31 January expires on the last day of February). */
export function labelExpiry(start: Date): Date {
  return addMonths(start, 1);
}

/** A date as labels print it ("date:date" of the language); a moment by its day in the kiosk's time zone. */
export function labelDate(value: Date | string | null | undefined): string {
  return formatDate(value, DateFormatKey.DATE);
}

/** The printed expiry of what was made at a moment; empty without a readable moment. */
export function labelExpiryOf(moment: string | null | undefined): string {
  if (!moment) return "";
  const start = new Date(moment);
  return Number.isNaN(start.getTime()) ? "" : labelDate(labelExpiry(start));
}
