import { describe, expect, it } from "vitest";
import { kitItemsTableRows } from "./kitItemsTableRows";

const names = (n: number) => Array.from({ length: n }, (_, i) => `item ${i + 1}`);

describe("kit receipt item table", () => {
  it.each([
    [0, 1, 0],
    [30, 1, 30],
    [31, 2, 16],
    [60, 2, 30],
  ])("%i items: %i pair(s) of columns, %i rows", (count, pairs, rows) => {
    const table = kitItemsTableRows(names(count));
    expect(table.pairs).toBe(pairs);
    expect(table.rows).toHaveLength(rows);
  });

  it("31 items: row i holds i + 1 and i + 17; the last row's right pair is empty", () => {
    const { rows } = kitItemsTableRows(names(31));
    expect(rows[0]).toEqual([
      { order: 1, name: "item 1" },
      { order: 17, name: "item 17" },
    ]);
    expect(rows[14][1]).toEqual({ order: 31, name: "item 31" });
    expect(rows[15]).toEqual([{ order: 16, name: "item 16" }, undefined]);
  });
});
