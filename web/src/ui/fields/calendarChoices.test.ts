import { describe, expect, it } from "vitest";
import { calendarYears, monthOutOfBounds } from "./calendarChoices";

const day = (year: number, month: number, date: number) => new Date(year, month - 1, date);
const TODAY = day(2026, 12, 17);

describe("calendarYears", () => {
  it.each([
    ["a birth date (up to today)", undefined, TODAY, 1900, 2026],
    ["no bounds: ten years ahead", undefined, undefined, 1900, 2036],
    ["an end date after a start", day(2024, 5, 10), undefined, 2024, 2036],
    ["both bounds in one year", day(2025, 3, 1), day(2025, 9, 1), 2025, 2025],
  ])("%s", (_, minDate, maxDate, first, last) => {
    const years = calendarYears(minDate, maxDate, TODAY);
    expect([years[0], years.at(-1), years.length]).toEqual([first, last, last - first + 1]);
  });

  it("offers nothing when the bounds are crossed", () => {
    expect(calendarYears(day(2026, 1, 1), day(2025, 1, 1), TODAY)).toEqual([]);
  });
});

describe("monthOutOfBounds", () => {
  it.each([
    ["the bound's own month, from its first day", 2024, 5, day(2024, 5, 31), undefined, false],
    ["the month before the lower bound", 2024, 4, day(2024, 5, 1), undefined, true],
    ["the upper bound's month", 2026, 12, undefined, day(2026, 12, 1), false],
    ["the month after the upper bound", 2027, 1, undefined, TODAY, true],
    ["without bounds", 1900, 1, undefined, undefined, false],
  ])("%s", (_, year, month, minDate, maxDate, out) => {
    expect(monthOutOfBounds(year, month - 1, minDate, maxDate)).toBe(out);
  });
});
