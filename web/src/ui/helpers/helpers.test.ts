import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { setupFixtureTranslations } from "../../test-fixtures/translations";
import {
  combineDateTime,
  formatDate,
  formatDateAtTime,
  formatDateOnly,
  formatDuration,
  formatElapsedSince,
  formatRelativeDay,
  padTime,
  parseBirthDate,
  parseHourMinute,
} from "./dates";
import { imageUrl } from "./images";
import { isKit, materialEntityKey, materialEntityLabel } from "./materials";
import { capitalize } from "../../app/i18n/letterCase";
import { containsText, isBase64Image, orderByRecentSelection, toArray, toCamelCase } from "./text";
import { inactivityTimeoutMs } from "../../app/session/inactivity";

const zone = process.env.TZ;
beforeAll(() => {
  setupFixtureTranslations("pt");
});
afterAll(() => {
  process.env.TZ = zone;
});

describe("date helpers", () => {
  it.each(["UTC", "America/Sao_Paulo", "Pacific/Kiritimati", "Pacific/Pago_Pago"])("formatDateOnly keeps the calendar day in %s", (tz) => {
    process.env.TZ = tz;
    expect(formatDateOnly("2024-03-05T01:30:00.000Z")).toBe("05/03/2024");
    expect(formatDateOnly("2024-03-05")).toBe("05/03/2024");
  });

  describe("in São Paulo, three hours west of UTC", () => {
    beforeAll(() => {
      process.env.TZ = "America/Sao_Paulo";
    });
    afterEach(() => {
      vi.useRealTimers();
    });

    // A moment sent in UTC after 21:00 local already stands on the next day in UTC.
    it.each([
      ["at 23:30, five minutes ago", "2026-12-17T23:30", "2026-12-18T02:25:00.000Z", "Hoje"],
      ["at 23:30, the first minute of today", "2026-12-17T23:30", "2026-12-17T03:00:00.000Z", "Hoje"],
      ["at 23:30, the last minute of yesterday", "2026-12-17T23:30", "2026-12-17T02:59:00.000Z", "Ontem"],
      ["at 00:01, five minutes ago", "2026-12-18T00:01", "2026-12-18T02:56:00.000Z", "Ontem"],
      ["at 23:30, the day before yesterday late at night", "2026-12-17T23:30", "2026-12-16T02:30:00.000Z", "15/12/26"],
      ["at 23:30, a calendar date", "2026-12-17T23:30", "2026-12-17", "Hoje"],
      ["at 23:30, no date", "2026-12-17T23:30", "nonsense", ""],
    ])("formatRelativeDay %s", (_case, now, value, expected) => {
      vi.useFakeTimers({ toFake: ["Date"] });
      vi.setSystemTime(new Date(now));
      expect(formatRelativeDay(value)).toBe(expected);
    });

    it.each([
      ["a moment late at night", () => formatDate("2025-03-11T01:30:00.000Z", "date:date"), "10/03/2025"],
      ["its time", () => formatDate("2025-03-11T01:30:00.000Z", "date:time"), "22:30"],
      ["a birth date sent at midnight UTC", () => formatDateOnly("1950-03-01T00:00:00.000Z"), "01/03/1950"],
      ["a day picked with its hour", () => combineDateTime("2025-03-10", "22:30").toISOString(), "2025-03-11T01:30:00.000Z"],
    ])("%s", (_case, read, expected) => {
      expect(read()).toBe(expected);
    });
  });

  it.each([
    ["01022000", "2000-02-01"],
    ["01/02/2000", "2000-02-01"],
    ["20000201", "2000-02-01"],
    ["2000-02-01", "2000-02-01"],
    ["31121899", undefined],
    ["30022001", undefined],
    ["0102200", undefined],
    ["01012999", undefined],
  ])("parseBirthDate(%j)", (text, expected) => {
    const date = parseBirthDate(text, new Date(2024, 5, 1));
    const iso = date && `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, "0")}-${String(date.getDate()).padStart(2, "0")}`;
    expect(iso).toBe(expected);
  });

  it("combineDateTime pads the time and raises on bad input", () => {
    expect(combineDateTime("2024-03-05T10:00:00Z", "7:5")).toEqual(new Date(2024, 2, 5, 7, 5));
    expect(() => combineDateTime("")).toThrow("Date string is required");
    expect(() => combineDateTime("2024-13-40", "10:00")).toThrow("Invalid date or time: 2024-13-40 10:00");
    expect(padTime("7")).toBe("07:00");
    expect(padTime(undefined)).toBe("00:00");
    expect(parseHourMinute("3:20", 5, 0)).toEqual({ hours: 5, minutes: 20 });
  });

  it.each([
    [0, "0 minutos"],
    [90, "1 hora 30 minutos"],
    [2880, "2 dias"],
  ])("formatDuration(%i) = %j", (minutes, expected) => {
    expect(formatDuration(minutes)).toBe(expected);
  });

  it("formatElapsedSince: months and days below three months, months alone above, years alone from a year", () => {
    const now = new Date(2024, 6, 20, 12);
    expect(formatElapsedSince(new Date(2024, 4, 15, 12).toISOString(), now)).toBe("2 meses 5 dias");
    expect(formatElapsedSince(new Date(2024, 2, 10, 12).toISOString(), now)).toBe("4 meses");
    expect(formatElapsedSince(new Date(2022, 2, 10, 12).toISOString(), now)).toBe("2 anos");
    expect(formatElapsedSince(new Date(2024, 6, 20, 8).toISOString(), now)).toBe("");
  });

  it("pattern formats come from the catalogue; bad dates give the empty text", () => {
    const date = new Date(2024, 2, 5, 9, 7);
    expect(formatDate(date)).toBe("05/03/24");
    expect(formatDate(date, "date:dateTime")).toBe("05/03/2024 - 09:07");
    expect(formatDate("not a date")).toBe("");
    expect(formatDate(undefined)).toBe("");
    expect(formatDateAtTime(date)).toBe("05/03/2024 às 09:07");
  });
});

describe("image addresses", () => {
  it.each([
    ["uploads\\kits\\a.png", "http://srv/uploads/uploads/kits/a.png"],
    ["/img/logo.png", "/img/logo.png"],
    ["data:image/png;base64,iVBORw0KGgo=", "data:image/png;base64,iVBORw0KGgo="],
    ["", ""],
  ])("imageUrl(%j)", (path, expected) => {
    localStorage.setItem("totem_config", JSON.stringify({ serverAddress: "http://srv" }));
    expect(imageUrl(path)).toBe(expected);
  });
});

describe("text and material helpers", () => {
  it.each([
    [capitalize("hELLO"), "Hello"],
    [capitalize(3), ""],
    [toCamelCase("KIT_ITEM"), "kitItem"],
    [toCamelCase("external-material"), "externalMaterial"],
    [containsText(" Bisturi ", "TURI"), true],
    [containsText("x", " "), false],
    [isBase64Image("abc$"), false],
    [isBase64Image("data:image/png;base64,QUJD"), true],
    [toArray(0), []],
    [toArray("a"), ["a"]],
    [isKit({ materialType: { code: "KIT" } }), true],
    [isKit("ITEM"), false],
    [materialEntityKey({ materialType: { code: "KIT_ITEM" } }), "kitItem"],
  ])("case %#", (actual, expected) => {
    expect(actual).toEqual(expected);
  });

  it("materialEntityLabel names the type through the entity texts", () => {
    expect(materialEntityLabel({ code: "ITEM", materialType: { code: "EXTERNAL_MATERIAL" } })).toBe("Material externo");
    expect(materialEntityLabel("KIT_ITEM", false)).toBe("item de kit");
    expect(materialEntityLabel(undefined, false)).toBe("material");
  });

  it("orderByRecentSelection puts the newest selections first", () => {
    const list = [{ id: 1 }, { id: 2 }, { id: 3 }, { id: 4 }];
    const selections = [
      { itemId: 3, selectedAt: "2024-01-01T10:00:00Z" },
      { itemIndex: 3, selectedAt: "2024-01-01T11:00:00Z" },
      { itemId: 99, selectedAt: "2024-01-01T12:00:00Z" },
    ];
    expect(orderByRecentSelection(list, selections).map((e) => e.id)).toEqual([4, 3, 1, 2]);
    expect(orderByRecentSelection("x" as never, selections)).toEqual([]);
  });
});

describe("inactivity time-out", () => {
  it.each([
    [undefined, 600_000],
    [0, 600_000],
    [-3, 600_000],
    ["abc", 600_000],
    [5, 300_000],
    ["15", 900_000],
    [35_791, 2_147_460_000],
    [1_000_000, 2_147_460_000],
  ])("%j minutes → %i ms", (minutes, expected) => {
    expect(inactivityTimeoutMs(minutes)).toBe(expected);
    expect(inactivityTimeoutMs(minutes)).toBeLessThan(2_147_483_647);
  });
});
