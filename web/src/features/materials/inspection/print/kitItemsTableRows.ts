export const SINGLE_COLUMN_LIMIT = 30;

export interface TableCell {
  order: number;
  name: string;
}

/** The rows of the item table: one pair of columns up to 30 items, else two pairs of ceil(n / 2) rows. */
export function kitItemsTableRows(names: string[]): { pairs: 1 | 2; rows: (TableCell | undefined)[][] } {
  if (names.length <= SINGLE_COLUMN_LIMIT) return { pairs: 1, rows: names.map((name, i) => [{ order: i + 1, name }]) };
  const half = Math.ceil(names.length / 2);
  const rows = Array.from({ length: half }, (_, i) => {
    const right = i + half < names.length ? { order: i + half + 1, name: names[i + half] } : undefined;
    return [{ order: i + 1, name: names[i] }, right];
  });
  return { pairs: 2, rows };
}
