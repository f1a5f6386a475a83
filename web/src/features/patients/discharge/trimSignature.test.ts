import { describe, expect, it } from "vitest";
import { drawnRows } from "./trimSignature";

/** RGBA pixels of a width × height pad with the given [row, column] pixels drawn. */
function pad(width: number, height: number, drawn: [number, number][]): Uint8ClampedArray {
  const data = new Uint8ClampedArray(width * height * 4);
  for (const [row, column] of drawn) data[(row * width + column) * 4 + 3] = 255;
  return data;
}

describe("the drawn rows of a signature", () => {
  it.each<[string, [number, number][], { first: number; last: number } | undefined]>([
    ["an empty pad", [], undefined],
    [
      "one horizontal stroke one pixel high",
      [
        [4, 1],
        [4, 2],
        [4, 3],
      ],
      { first: 4, last: 4 },
    ],
    [
      "blank space above and below",
      [
        [2, 0],
        [3, 5],
        [6, 9],
      ],
      { first: 2, last: 6 },
    ],
    [
      "the first and the last row",
      [
        [0, 0],
        [9, 0],
      ],
      { first: 0, last: 9 },
    ],
  ])("%s", (_case, drawn, rows) => {
    expect(drawnRows(pad(10, 10, drawn), 10, 10)).toEqual(rows);
  });

  it("a faint pixel counts as drawn", () => {
    const data = pad(4, 4, []);
    data[(2 * 4 + 1) * 4 + 3] = 1;
    expect(drawnRows(data, 4, 4)).toEqual({ first: 2, last: 2 });
  });
});
