import { ActionButton } from "../../../ui/buttons/ActionButton";
import { useFormContext } from "../../../ui/form/formContext";
import type { MedicalRecordFormValues } from "../../../ui/patients/medicalRecordForm";
import { hasAnyChecklistFlag, hasUnsavedObservation } from "./observationList";

export interface ObservationCloseButtonProps {
  avoidToDisable?: boolean;
  onOpenUnsavedDialog: () => void;
  onSave: () => void;
  caption: string;
}

/** Leaves the observations: a text or photo not yet added asks first. */
export function ObservationCloseButton({ avoidToDisable, onOpenUnsavedDialog, onSave, caption }: ObservationCloseButtonProps) {
  const { form } = useFormContext<MedicalRecordFormValues>();
  const values = form.watch();
  const unsaved = hasUnsavedObservation(values.currentObservationText, values.currentObservationPhoto);
  const untouched = !hasAnyChecklistFlag(values) && (values.observations ?? []).length === 0 && !unsaved;
  return (
    <ActionButton disabled={!avoidToDisable && untouched} onClick={() => (unsaved ? onOpenUnsavedDialog() : onSave())} data-testid="observation-close">
      {caption}
    </ActionButton>
  );
}
