import { describe, expect, it } from "vitest";
import { isWithinTolerance, judgeRemoval, toleranceWindow } from "./tolerance";

describe("tolerance window", () => {
  it("spans the tolerance on both sides", () => {
    expect(toleranceWindow(10, 0.5)).toEqual([9.5, 10.5]);
    expect(toleranceWindow(-2.4, 0.2)[0]).toBeCloseTo(-2.6);
  });

  it.each([
    ["upper end", 10, 10.5, 0.5, true],
    ["just above the upper end", 10, 10.51, 0.5, false],
    ["lower end", 10, 9.5, 0.5, true],
    ["just below the lower end", 10, 9.49, 0.5, false],
    ["lower end in decimal noise", 2.4, 2.2, 0.2, true],
    ["negative centre", -2.4, -2.3, 0.2, true],
    ["zero tolerance, equal", 3, 3, 0, true],
    ["zero tolerance, off", 3, 3.01, 0, false],
  ])("%s", (_name, centre, value, tolerance, inside) => {
    expect(isWithinTolerance(centre, value, tolerance)).toBe(inside);
  });
});

describe("removal poll", () => {
  it.each([
    ["load still on", 2.5, "still-on"],
    ["minus the load, as after a tare with it on", -2.3, "removed"],
    ["about zero", 0.1, "removed"],
    ["exactly zero", 0, "removed"],
    ["part of the load left", 1.0, "needs-tare"],
    ["far below zero", -5, "needs-tare"],
  ] as const)("%s", (_name, reading, outcome) => {
    expect(judgeRemoval(2.4, reading, 0.2)).toBe(outcome);
  });
});
