import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { setupFixtureTranslations } from "../../../test-fixtures/translations";
import { labelExpiryOf } from "./labelDates";

const zone = process.env.TZ;
beforeAll(() => {
  setupFixtureTranslations("pt");
  // Three hours west of UTC: a moment sent late at night stands on the next day in UTC.
  process.env.TZ = "America/Sao_Paulo";
});
afterAll(() => {
  process.env.TZ = zone;
});

describe("a label's printed expiry", () => {
  it.each([
    ["a day in the middle of a month", "2025-03-15T12:00:00.000Z", "15/04/2025"],
    ["31 January: the last day of February", "2025-01-31T12:00:00.000Z", "28/02/2025"],
    ["31 January of a leap year", "2024-01-31T12:00:00.000Z", "29/02/2024"],
    ["31 March: the last day of April", "2025-03-31T12:00:00.000Z", "30/04/2025"],
    ["into the next year", "2025-12-20T12:00:00.000Z", "20/01/2026"],
    ["late at night, by the kiosk's own day", "2025-03-01T01:30:00.000Z", "28/03/2025"],
    ["no moment", null, ""],
    ["an empty moment", "", ""],
    ["an unreadable moment", "not a date", ""],
  ])("%s", (_case, moment, expiry) => {
    expect(labelExpiryOf(moment)).toBe(expiry);
  });
});
