/** Suggestions shown at first, and added each time the list is scrolled far enough. */
export const SUGGESTION_WINDOW = 20;
export const GROWTH_THRESHOLD = 0.8;

type Named = { name?: string | null };

/** The records whose names contain the search text, ignoring case; all for an empty search. */
export function filterByName<T extends Named>(records: T[] | null | undefined, search: string): T[] {
  const list = (records ?? []).filter((record) => record && typeof record.name === "string");
  if (search === "") return list;
  const wanted = search.toLowerCase();
  return list.filter((record) => (record.name as string).toLowerCase().includes(wanted));
}

/** The window's new end after a scroll: grown by 20 past 80 % of the scroll range. */
export function grownWindowEnd(end: number, total: number, scrolled: { scrollTop: number; scrollHeight: number; clientHeight: number }): number {
  const range = scrolled.scrollHeight - scrolled.clientHeight;
  if (range <= 0 || scrolled.scrollTop / range <= GROWTH_THRESHOLD || total <= end) return end;
  return Math.min(end + SUGGESTION_WINDOW, total);
}
