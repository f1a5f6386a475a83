import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import { useFormContext } from "../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import type { MedicalRecordFormValues } from "../../../ui/patients/medicalRecordForm";

/** Warns of an observation typed but not added; proceeding drops it and submits the form. */
export function UnsavedObservationDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  const { form, submitForm } = useFormContext<MedicalRecordFormValues>();
  if (!open) return null;
  const proceed = () => {
    form.setValue("currentObservationText", "", DEFAULT_SET_VALUE_OPTIONS);
    form.setValue("currentObservationPhoto", null, DEFAULT_SET_VALUE_OPTIONS);
    onClose();
    void submitForm();
  };
  return (
    <ErrorDialog
      open
      title="triage:unsavedObservationChanges.title"
      message="triage:unsavedObservationChanges.message"
      confirmButtonLabel="proceedWithoutSaving"
      closeButtonLabel="cancel"
      onConfirm={proceed}
      onClose={onClose}
      data-testid="unsaved-observation"
    />
  );
}
