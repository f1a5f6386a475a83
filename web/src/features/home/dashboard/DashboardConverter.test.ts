import { describe, expect, it } from "vitest";
import { formatDuration } from "../../../ui/helpers/dates";
import { DashboardConverter } from "./DashboardConverter";
import { stockViewPath } from "./dashboardListOptions";

describe("DashboardConverter", () => {
  it("builds the five cards in order, absent numbers as 0, the autoclave at 90 minutes", () => {
    const cards = DashboardConverter.createDashboardCards(
      DashboardConverter.formatDashboardCardsData({ availableMaterialsCount: 40, totalMaterialsCount: 0, recentSurgeriesCount: 3 }),
    );
    expect(cards.map((c) => [c.id, c.title, c.quantity, c.total, c.time, c.url])).toEqual([
      [1, "dashboard:surgeryDone:title", 3, undefined, undefined, "/dashboard/surgeries-done"],
      [2, "dashboard:arsenal:title", 40, 0, undefined, "/dashboard/materials-in-stock"],
      [3, "dashboard:materialsInSurgery:title", 0, undefined, undefined, "/dashboard/materials-in-surgery"],
      [5, "dashboard:averageTimeInSurgery:title", undefined, undefined, formatDuration(0), undefined],
      [6, "dashboard:averageTimeInAutoclave:title", undefined, undefined, formatDuration(90), undefined],
    ]);
    expect(cards[0].description).toBe("dashboard:surgeryDone:description");
  });

  it("gives no cards without a record", () => {
    expect(DashboardConverter.createDashboardCards(DashboardConverter.formatDashboardCardsData(null))).toEqual([]);
  });

  it("labels months MMM/yy upper-cased, a row without year in the current year", () => {
    const rows = DashboardConverter.formatChartRows(
      [
        { year: 2026, month: 12, success: 4, failure: 1 },
        { month: 1, success: 2, failure: 0 },
      ],
      new Date(2027, 5, 1),
    );
    expect(rows).toEqual([
      { monthWithYear: "DEZ/26", year: 2026, success: 4, failure: 1 },
      { monthWithYear: "JAN/27", year: 2027, success: 2, failure: 0 },
    ]);
  });
});

describe("stockViewPath", () => {
  it.each([
    [{ id: 5, referenceId: 2, materialType: { code: "EXTERNAL_MATERIAL" } }, "/stock-view/external-material/2/5?backUrl=%2Fdashboard%2Fmaterials-in-stock"],
    [{ id: 5, referenceId: 2, materialType: null }, undefined],
  ])("%o", (row, expected) => {
    expect(stockViewPath(row, "/dashboard/materials-in-stock")).toBe(expected);
  });
});
