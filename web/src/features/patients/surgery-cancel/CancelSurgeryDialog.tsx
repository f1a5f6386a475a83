import { useCancelSurgery } from "../../../api/surgery/hooks";
import { t } from "../../../app/i18n/t";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import { useFormContext } from "../../../ui/form/formContext";
import { FormProvider } from "../../../ui/form/FormProvider";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { TextAreaField } from "../../../ui/form/TextField";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { CANCEL_SURGERY_SCHEMA, CANCELLATION_REASON_MAX, type CancelSurgeryValues } from "./cancelSurgerySchema";

export interface CancelSurgeryDialogProps {
  surgeryId: number;
  open: boolean;
  onClose: () => void;
}

type Cancellation = ReturnType<typeof useCancelSurgery>;

function CancelSurgeryBody({ cancellation, onClose }: { cancellation: Cancellation; onClose: () => void }) {
  const { submitForm } = useFormContext<CancelSurgeryValues>();
  const { refreshPage } = useAppNavigation();
  return (
    <>
      <ErrorDialog
        open
        title="triage:cancelSurgery.title"
        message="triage:cancelSurgery.message"
        confirmButtonLabel="cancel"
        closeButtonLabel="back"
        isLoading={cancellation.isPending}
        onConfirm={() => void submitForm()}
        onClose={onClose}
        data-testid="cancel-surgery-dialog"
      >
        <TextAreaField name="cancellationReason" label={t("label:cancellationReason")} placeholder={t("triage:cancelSurgery.placeholder")} maxLength={CANCELLATION_REASON_MAX} keepCase />
      </ErrorDialog>
      <ResultDialog
        isSuccess={cancellation.isSuccess}
        isError={cancellation.isError}
        error={cancellation.error}
        title="success:surgery.cancel.title"
        message="success:surgery.cancel.message"
        onConfirm={refreshPage}
        onClose={refreshPage}
      />
    </>
  );
}

/** Cancels a surgery not yet started, with the reason given; the reason starts empty on every opening. */
export function CancelSurgeryDialog({ surgeryId, open, onClose }: CancelSurgeryDialogProps) {
  const cancellation = useCancelSurgery();
  if (!open) return null;
  const submit = ({ cancellationReason }: CancelSurgeryValues) =>
    cancellation.mutateAsync({ input: { id: surgeryId, cancellationReason: cancellationReason.trim() } }).catch(() => undefined);
  return (
    <FormProvider<CancelSurgeryValues> id="form.cancel-surgery" mode="onChange" formSchema={CANCEL_SURGERY_SCHEMA} defaultValues={{ cancellationReason: "" }} onSubmit={submit}>
      <CancelSurgeryBody
        cancellation={cancellation}
        onClose={() => {
          cancellation.reset();
          onClose();
        }}
      />
    </FormProvider>
  );
}
