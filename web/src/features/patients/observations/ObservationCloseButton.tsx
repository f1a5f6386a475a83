import { ActionButton } from "../../../ui/buttons/ActionButton";
import { useFinishingRule } from "../../../ui/form/finishingRule";
import { useFormContext } from "../../../ui/form/formContext";
import type { MedicalRecordFormValues } from "../../../ui/patients/medicalRecordForm";
import { hasAnyChecklistFlag, hasUnsavedObservation } from "./observationList";

export interface ObservationCloseButtonProps {
  avoidToDisable?: boolean;
  onOpenUnsavedDialog: () => void;
  onSave: () => void;
  caption: string;
}

/** Leaves the observations: a text or photo not yet added asks first, whether by this button or the keyboard's Enter. */
export function ObservationCloseButton({ avoidToDisable, onOpenUnsavedDialog, onSave, caption }: ObservationCloseButtonProps) {
  const { form } = useFormContext<MedicalRecordFormValues>();
  const values = form.watch();
  const unsaved = hasUnsavedObservation(values.currentObservationText, values.currentObservationPhoto);
  const untouched = !hasAnyChecklistFlag(values) && (values.observations ?? []).length === 0 && !unsaved;
  const refused = !avoidToDisable && untouched;
  const leave = () => (unsaved ? onOpenUnsavedDialog() : onSave());
  useFinishingRule({ refused, finish: leave });
  return (
    <ActionButton disabled={refused} onClick={leave} data-testid="observation-close">
      {caption}
    </ActionButton>
  );
}
