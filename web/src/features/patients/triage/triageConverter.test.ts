import { describe, expect, it } from "vitest";
import { medicalRecordDefaults } from "../../../ui/patients/medicalRecordForm";
import { TriageConverter } from "./triageConverter";

describe("TriageConverter.finishTriageToApiFormat", () => {
  const values = {
    ...medicalRecordDefaults(),
    id: 3,
    hasHypertension: true,
    stroke: { has: true, overSixMonths: true },
    arterialPressure: " 120/80 ",
    spo2Percent: " 97 ",
    hgt: null,
    currentObservationText: "not added",
  };

  it("sends the measures as trimmed texts, the stroke answers apart and nothing else of the form", () => {
    const { medicalRecord } = TriageConverter.finishTriageToApiFormat(12, values);
    expect(medicalRecord).toMatchObject({
      hasHypertension: true,
      hadStroke: true,
      strokeOver6MonthsAgo: true,
      arterialPressure: "120/80",
      spo2Percent: "97",
      hgt: "",
    });
    for (const leftOut of ["id", "stroke", "observations", "currentObservationText", "currentObservationPhoto"])
      expect(medicalRecord).not.toHaveProperty(leftOut);
  });

  it.each([
    ["no observations: no key", [], undefined],
    [
      "loaded and new alike, text trimmed, photo only when there is one",
      [
        { id: 1, text: " old ", photo: "uploads/1.png" },
        { id: -1, text: null, photo: null, isNew: true },
      ],
      [{ observation: "old", photo: "uploads/1.png" }, { observation: "" }],
    ],
  ])("%s", (_, observations, expected) => {
    const input = TriageConverter.finishTriageToApiFormat(12, { ...values, observations });
    expect(input.triageId).toBe(12);
    expect(input.observations).toEqual(expected);
    expect("observations" in input).toBe(expected !== undefined);
  });
});
