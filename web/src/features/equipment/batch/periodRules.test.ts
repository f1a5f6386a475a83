import { describe, expect, it } from "vitest";
import { adjustedPeriod, minIntervalMinutes, proposedPeriod, roundUpToTenMinutes } from "./periodRules";

const at = (text: string) => new Date(text);

describe("the period dialog's time rules", () => {
  it.each([
    ["10:40:05 rounds up to 10:50", "2026-12-15T10:40:05", "10:50"],
    ["10:40:00.000 stays", "2026-12-15T10:40:00.000", "10:40"],
    ["10:40:00.001 rounds up", "2026-12-15T10:40:00.001", "10:50"],
    ["14:03 becomes 14:10", "2026-12-15T14:03:00", "14:10"],
  ])("%s", (_name, now, hour) => {
    const rounded = roundUpToTenMinutes(at(now));
    expect(`${String(rounded.getHours()).padStart(2, "0")}:${String(rounded.getMinutes()).padStart(2, "0")}`).toBe(hour);
  });

  it.each([
    ["no interval configured", "2026-12-15T14:03:00", undefined, { startDate: "2026-12-15", startHour: "14:10", endDate: "2026-12-15", endHour: "14:40" }],
    ["an interval of 0 counts as none", "2026-12-15T14:03:00", 0, { startDate: "2026-12-15", startHour: "14:10", endDate: "2026-12-15", endHour: "14:40" }],
    ["45 minutes", "2026-12-15T14:03:00", 45, { startDate: "2026-12-15", startHour: "14:10", endDate: "2026-12-15", endHour: "14:55" }],
    [
      "23:45: the end on the next day",
      "2026-12-15T23:45:00",
      undefined,
      { startDate: "2026-12-15", startHour: "23:50", endDate: "2026-12-16", endHour: "00:20" },
    ],
    ["23:55: both on the next day", "2026-12-15T23:55:00", undefined, { startDate: "2026-12-16", startHour: "00:00", endDate: "2026-12-16", endHour: "00:30" }],
  ])("proposes a period: %s", (_name, now, configured, fields) => {
    expect(proposedPeriod(at(now), minIntervalMinutes(configured)).fields).toEqual(fields);
  });

  it.each([
    [
      "a later start pushes the end",
      { startDate: "2026-12-15", startHour: "15:00", endDate: "2026-12-15", endHour: "14:40" },
      { endDate: "2026-12-15", endHour: "15:30" },
    ],
    ["an earlier start leaves the end", { startDate: "2026-12-15", startHour: "13:00", endDate: "2026-12-15", endHour: "14:40" }, undefined],
    ["an end exactly at the minimum stays", { startDate: "2026-12-15", startHour: "14:10", endDate: "2026-12-15", endHour: "14:40" }, undefined],
    [
      "an end before the minimum goes back to it",
      { startDate: "2026-12-15", startHour: "14:10", endDate: "2026-12-15", endHour: "14:20" },
      { endDate: "2026-12-15", endHour: "14:40" },
    ],
    ["a missing end is filled", { startDate: "2026-12-15", startHour: "14:10", endDate: "", endHour: "" }, { endDate: "2026-12-15", endHour: "14:40" }],
  ])("%s", (_name, fields, end) => {
    expect(adjustedPeriod(fields, 30).end).toEqual(end);
  });

  it("does nothing without a start hour", () => {
    expect(adjustedPeriod({ startDate: "2026-12-15", startHour: " ", endDate: "2026-12-15", endHour: "10:00" }, 30)).toEqual({});
  });
});
