import { MEDICAL_RECORD_FLAGS, type ObservationValue } from "../../../ui/patients/medicalRecordForm";

/** The thirteen yes/no answers of the checklist, in the checklist's order. */
export const CHECKLIST_FLAGS = MEDICAL_RECORD_FLAGS;

/** Whether the record has been answered at all: some checklist answer or the stroke answer is yes. */
export function hasAnyChecklistFlag(values: unknown): boolean {
  if (!values || typeof values !== "object") return false;
  const record = values as Record<string, unknown>;
  if (CHECKLIST_FLAGS.some((flag) => record[flag] === true)) return true;
  const stroke = record.stroke as { has?: unknown; overSixMonths?: unknown } | null | undefined;
  return !!stroke && (stroke.has === true || stroke.overSixMonths === true);
}

/** A text typed or a photo taken that has not joined the list yet. */
export const hasUnsavedObservation = (text: string | null | undefined, photo: string | null | undefined) => (text ?? "").trim() !== "" || !!photo;

/**
 * The list once the observation being written is saved: the edited entry is replaced in place
 * (keeping its id), otherwise a new one is appended; either way it is marked new.
 */
export function withSavedObservation(
  list: ObservationValue[],
  editingId: number | undefined,
  text: string,
  photo: string | null | undefined,
  now = Date.now(),
): ObservationValue[] {
  const entry: ObservationValue = { id: editingId ?? now, text: text.trim(), photo: photo || null, isNew: true };
  if (editingId !== undefined && list.some((item) => item.id === editingId)) return list.map((item) => (item.id === editingId ? entry : item));
  return [...list, entry];
}
