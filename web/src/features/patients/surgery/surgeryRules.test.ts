import { describe, expect, it } from "vitest";
import type { Surgery } from "../../../api/fragments/patients";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { matchingOptions, toggleChoice } from "./start/teamFields";
import { isCancellable, pendingPlace, readPlace, startRouteState } from "./surgeryPlaces";

const summary = (triageStatus: "DONE" | "PENDING", surgery: Partial<Surgery>) =>
  ({ patientId: 5, triageStatus, surgery: { id: 30, ...surgery }, statusIcon: () => null }) as unknown as PatientSurgerySummary;

describe("where a patient of the surgery screen leads", () => {
  it.each([
    ["triage pending", summary("PENDING", {}), { kind: "triageWarning" }, { kind: "triageWarning" }],
    ["triage pending beats a finished surgery", summary("PENDING", { finishedAt: "x" }), { kind: "triageWarning" }, { kind: "surgery", view: "DETAILS" }],
    [
      "finished, not discharged",
      summary("DONE", { startedAt: "s", finishedAt: "f" }),
      { kind: "surgery", view: "DISCHARGE" },
      { kind: "surgery", view: "DETAILS" },
    ],
    [
      "discharged",
      summary("DONE", { startedAt: "s", finishedAt: "f", dischargedAt: "d" }),
      { kind: "surgery", view: "DETAILS" },
      { kind: "surgery", view: "DETAILS" },
    ],
    ["under way", summary("DONE", { startedAt: "s" }), { kind: "wizard" }, { kind: "wizard" }],
    ["triaged, not started", summary("DONE", {}), { kind: "triage" }, { kind: "triage" }],
  ])("%s", (_case, patient, tapped, read) => {
    expect(pendingPlace(patient)).toEqual(tapped);
    expect(readPlace(patient)).toEqual(read);
  });

  it("hands the wizard the summary without its icon, which a history entry cannot hold", () => {
    const state = startRouteState(summary("DONE", { startedAt: "s" }));
    expect(state.patientId).toBe(5);
    expect("statusIcon" in state.summaryData).toBe(false);
    expect(() => structuredClone(state)).not.toThrow();
  });

  it.each([
    [summary("DONE", {}), true],
    [summary("DONE", { startedAt: "s" }), false],
    [summary("DONE", { id: 0 }), false],
    [undefined, false],
  ])("cancellable %#", (patient, cancellable) => {
    expect(isCancellable(patient)).toBe(cancellable);
  });
});

describe("team choices", () => {
  it.each<[string, number[], number, boolean, number[]]>([
    ["a single choice is replaced", [70], 71, true, [71]],
    ["a single choice chosen again empties it", [70], 70, true, []],
    ["several choices add", [80], 82, false, [80, 82]],
    ["several choices remove", [80, 82], 80, false, [82]],
  ])("%s", (_case, chosen, value, single, result) => {
    expect(toggleChoice(chosen, value, single)).toEqual(result);
  });

  it("searches labels without regard to case or outer spaces", () => {
    const options = [
      { label: "Ana Souza", value: 1 },
      { label: "Bruno Lima", value: 2 },
    ];
    expect(matchingOptions(options, "  souza ")).toEqual([options[0]]);
    expect(matchingOptions(options, "   ")).toEqual(options);
  });
});
