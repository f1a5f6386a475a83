/** The first year a calendar offers without a lower bound: no date before it is accepted. */
export const FIRST_YEAR = 1900;
/** How many years past the current one a calendar offers without an upper bound. */
export const YEARS_AHEAD = 10;

/** The years a calendar offers, oldest first: from its lower bound's year to its upper bound's. */
export function calendarYears(minDate: Date | undefined, maxDate: Date | undefined, today: Date = new Date()): number[] {
  const first = minDate ? minDate.getFullYear() : FIRST_YEAR;
  const last = maxDate ? maxDate.getFullYear() : today.getFullYear() + YEARS_AHEAD;
  return Array.from({ length: Math.max(0, last - first + 1) }, (_, index) => first + index);
}

/** Whether a month of a year holds no day between the bounds (so no day of it can be picked). */
export function monthOutOfBounds(year: number, month: number, minDate: Date | undefined, maxDate: Date | undefined): boolean {
  const firstDay = new Date(year, month, 1);
  const lastDay = new Date(year, month + 1, 0, 23, 59, 59, 999);
  return (!!minDate && lastDay < minDate) || (!!maxDate && firstDay > maxDate);
}
