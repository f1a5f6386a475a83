import { useEffect, useRef, type MutableRefObject } from "react";
import { useCancelSurgery } from "../../../api/surgery/hooks";
import { t } from "../../../app/i18n/t";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import { useFinishingRule } from "../../../ui/form/finishingRule";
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

/** Lends the form's submit to the dialog's confirm button, which sits outside the form, and holds its greying as the form's finishing rule. */
function SubmitBridge({ target, refused }: { target: MutableRefObject<(() => void) | undefined>; refused: boolean }) {
  const { submitForm } = useFormContext<CancelSurgeryValues>();
  useFinishingRule({ refused });
  useEffect(() => {
    target.current = () => void submitForm();
  }, [submitForm, target]);
  return null;
}

function CancellationResult({ cancellation }: { cancellation: Cancellation }) {
  const { refreshPage } = useAppNavigation();
  return (
    <ResultDialog
      isSuccess={cancellation.isSuccess}
      isError={cancellation.isError}
      error={cancellation.error}
      title="success:surgery.cancel.title"
      message="success:surgery.cancel.message"
      onConfirm={refreshPage}
      onClose={refreshPage}
    />
  );
}

/** Cancels a surgery not yet started, with the reason given; the reason starts empty on every opening. */
export function CancelSurgeryDialog({ surgeryId, open, onClose }: CancelSurgeryDialogProps) {
  const cancellation = useCancelSurgery();
  const submit = useRef<() => void>(undefined);
  if (!open) return null;
  const save = ({ cancellationReason }: CancelSurgeryValues) =>
    cancellation.mutateAsync({ input: { id: surgeryId, cancellationReason: cancellationReason.trim() } }).catch(() => undefined);
  const close = () => {
    cancellation.reset();
    onClose();
  };
  return (
    <ErrorDialog
      open
      title="triage:cancelSurgery.title"
      message="triage:cancelSurgery.message"
      confirmButtonLabel="cancel"
      closeButtonLabel="back"
      disabledConfirmButton={cancellation.isPending}
      onConfirm={() => submit.current?.()}
      onClose={close}
      data-testid="cancel-surgery-dialog"
    >
      {/* The form lives inside the dialog so that its on-screen keyboard opens above it. */}
      <FormProvider<CancelSurgeryValues>
        id="form.cancel-surgery"
        mode="onChange"
        formSchema={CANCEL_SURGERY_SCHEMA}
        defaultValues={{ cancellationReason: "" }}
        onSubmit={save}
        px="8"
        mb="0"
      >
        <SubmitBridge target={submit} refused={cancellation.isPending} />
        <TextAreaField
          name="cancellationReason"
          label={t("label:cancellationReason")}
          placeholder={t("triage:cancelSurgery.placeholder")}
          maxLength={CANCELLATION_REASON_MAX}
          keepCase
        />
        <CancellationResult cancellation={cancellation} />
      </FormProvider>
    </ErrorDialog>
  );
}
