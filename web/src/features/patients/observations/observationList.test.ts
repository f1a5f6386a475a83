import { describe, expect, it } from "vitest";
import { medicalRecordDefaults, type ObservationValue } from "../../../ui/patients/medicalRecordForm";
import { hasAnyChecklistFlag, hasUnsavedObservation, withSavedObservation } from "./observationList";

describe("hasAnyChecklistFlag", () => {
  it.each<[string, unknown, boolean]>([
    ["not an object", "yes", false],
    ["nothing", null, false],
    ["every answer no", medicalRecordDefaults(), false],
    ["one flag yes", { ...medicalRecordDefaults(), eyeDropsApplied: true }, true],
    ["a truthy text is no answer", { hasDiabetes: "true" }, false],
    ["stroke yes", { stroke: { has: true, overSixMonths: false } }, true],
    ["stroke detail alone", { stroke: { has: false, overSixMonths: true } }, true],
    ["observations alone do not count", { observations: [{ id: 1, text: "x" }] }, false],
  ])("%s", (_case, values, expected) => {
    expect(hasAnyChecklistFlag(values)).toBe(expected);
  });
});

describe("withSavedObservation", () => {
  const loaded: ObservationValue[] = [
    { id: 1, text: "old", photo: "uploads/1.png" },
    { id: 2, text: "kept", photo: null },
  ];

  it("appends a new observation, text trimmed, under the current time", () => {
    expect(withSavedObservation(loaded, undefined, "  new  ", null, 777).at(-1)).toEqual({ id: 777, text: "new", photo: null, isNew: true });
  });

  it("replaces the edited one in place with the same id, now new, so a loaded observation becomes new", () => {
    const saved = withSavedObservation(loaded, 1, "changed", "data:image/png;base64,AA", 777);
    expect(saved).toEqual([{ id: 1, text: "changed", photo: "data:image/png;base64,AA", isNew: true }, loaded[1]]);
  });

  it("a photo alone is an observation with an empty text", () => {
    expect(withSavedObservation([], undefined, "", "data:image/png;base64,AA", 5)).toEqual([
      { id: 5, text: "", photo: "data:image/png;base64,AA", isNew: true },
    ]);
  });

  it.each<[string, string, string | null, boolean]>([
    ["blank text, no photo", "   ", null, false],
    ["text", " a ", null, true],
    ["photo only", "", "data:x", true],
  ])("unsaved: %s", (_case, text, photo, expected) => {
    expect(hasUnsavedObservation(text, photo)).toBe(expected);
  });
});
