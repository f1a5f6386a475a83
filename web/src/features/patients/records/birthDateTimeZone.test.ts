// The kiosk runs west of UTC: a birth date must come back the same calendar day after every edit.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { CATALOGUES } from "../../../app/i18n/allCatalogues";
import { setupTranslations } from "../../../app/i18n/setup";
import { formatDateOnly } from "../../../ui/helpers/dates";
import { patientAgeLabel } from "../../../ui/patients/patientSummary";
import { PatientConverter } from "./patientForm";

const original = process.env.TZ;

beforeAll(() => {
  process.env.TZ = "America/Sao_Paulo";
  setupTranslations(CATALOGUES, "pt");
});
afterAll(() => {
  process.env.TZ = original;
});

describe("a birth date in America/Sao_Paulo", () => {
  it("runs in the zone it claims", () => {
    expect(new Date("2000-01-01T00:00:00Z").getTimezoneOffset()).toBe(120);
  });

  it.each(["1950-03-01T00:00:00.000Z", "1950-03-01", "1988-10-16T00:00:00Z", "2000-01-01T00:00:00.000Z"])(
    "%s round-trips through the edit form without moving",
    (stored) => {
      const day = stored.slice(0, 10);
      let value = stored;
      for (let edit = 0; edit < 3; edit += 1) {
        const form = PatientConverter.toFormFormat({ id: 1, cpf: "12345678901", name: "A", birthDate: value, hasPlan: false });
        expect(form.birthDate).toBe(day);
        value = PatientConverter.toApiFormat(form).birthDate;
      }
      expect(value).toBe(day);
    },
  );

  it("shows the stored day on cards and wristbands", () => {
    expect(formatDateOnly("1950-03-01T00:00:00.000Z")).toBe("01/03/1950");
  });

  it("counts the age from the calendar date", () => {
    expect(patientAgeLabel("2000-03-01T00:00:00.000Z", new Date(2026, 2, 1, 8, 0))).toBe("26 anos");
  });
});
