import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";

/** Where a patient of the surgery screen leads, by the state of the triage and the surgery. */
export type SurgeryPlace = { kind: "triageWarning" } | { kind: "surgery"; view: "DETAILS" | "DISCHARGE" } | { kind: "wizard" } | { kind: "triage" };

/** A waiting patient: triage first, then a finished surgery's discharge, the running wizard, or the start. */
export function pendingPlace(summary: PatientSurgerySummary): SurgeryPlace {
  const { surgery } = summary;
  if (summary.triageStatus !== "DONE") return { kind: "triageWarning" };
  if (surgery?.finishedAt) return { kind: "surgery", view: surgery.dischargedAt ? "DETAILS" : "DISCHARGE" };
  if (surgery?.startedAt) return { kind: "wizard" };
  return { kind: "triage" };
}

/** A patient found by a wristband read: a finished surgery opens its details, any other follows the pending rule. */
export function readPlace(summary: PatientSurgerySummary): SurgeryPlace {
  return summary.surgery?.finishedAt ? { kind: "surgery", view: "DETAILS" } : pendingPlace(summary);
}

/** What "/surgery/start" reads from its route state. */
export interface SurgeryStartState {
  patientId: number;
  summaryData: Omit<PatientSurgerySummary, "statusIcon">;
}

/** The route state of the wizard: the summary without its icon, which a history entry cannot hold. */
export function startRouteState(summary: PatientSurgerySummary): SurgeryStartState {
  const { statusIcon: _icon, ...summaryData } = summary;
  return { patientId: summary.patientId, summaryData };
}

/** Whether a surgery can still be cancelled: it exists and has not started. */
export const isCancellable = (summary: PatientSurgerySummary | undefined) => !!summary?.surgery?.id && !summary.surgery.startedAt;
