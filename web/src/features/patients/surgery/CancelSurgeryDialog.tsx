import { Box } from "@chakra-ui/react";
import { useEffect } from "react";
import { useCancelSurgery } from "../../../api/surgery/hooks";
import { t } from "../../../app/i18n/t";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import { FormProvider } from "../../../ui/form/FormProvider";
import { useFormContext } from "../../../ui/form/formContext";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { TextAreaField } from "../../../ui/form/TextField";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { CANCEL_SURGERY_SCHEMA, CANCELLATION_REASON_MAX, type CancelSurgeryValues } from "./cancelSurgerySchema";

interface CancelSurgeryDialogProps {
  surgeryId: number;
  open: boolean;
  onClose: () => void;
}

function CancelSurgeryBody({ surgeryId, open, onClose }: CancelSurgeryDialogProps) {
  const { form } = useFormContext<CancelSurgeryValues>();
  const { refreshPage } = useAppNavigation();
  const cancel = useCancelSurgery();

  useEffect(() => {
    if (open) form.reset({ cancellationReason: "" });
  }, [open, form]);

  // The success is shown only once the back-end has recorded the cancellation.
  const send = async () => {
    const reason = form.getValues("cancellationReason").trim();
    await cancel.mutateAsync({ input: { id: surgeryId, cancellationReason: reason } }).catch(() => undefined);
  };
  const confirm = () => void form.handleSubmit(send)();

  return (
    <>
      <ErrorDialog
        open={open && !cancel.isSuccess}
        noCloseButton
        title={t("triage:cancelSurgery.title")}
        message={t("triage:cancelSurgery.message")}
        confirmButtonLabel={t("action:cancel", { label: "" }).trim()}
        disabledConfirmButton={cancel.isPending}
        onConfirm={confirm}
        onClose={onClose}
        data-testid="cancel-surgery-dialog"
      >
        <Box w="full" maxW="3xl" px="6">
          <TextAreaField
            name="cancellationReason"
            label="cancellationReason"
            maxLength={CANCELLATION_REASON_MAX}
            placeholder={t("triage:cancelSurgery.placeholder")}
            rows={4}
            textTransform="none"
            autoFocus
          />
        </Box>
      </ErrorDialog>
      <ResultDialog
        isSuccess={cancel.isSuccess}
        isError={cancel.isError}
        error={cancel.error}
        onSubmit={send}
        title="success:surgery.cancel.title"
        message="success:surgery.cancel.message"
        onConfirm={refreshPage}
        onClose={refreshPage}
      />
    </>
  );
}

/** The reason for cancelling a surgery not yet started; the page reloads once it is recorded. */
export function CancelSurgeryDialog(props: CancelSurgeryDialogProps) {
  return (
    <FormProvider<CancelSurgeryValues> id="form.cancel-surgery" formSchema={CANCEL_SURGERY_SCHEMA} mode="onChange" defaultValues={{ cancellationReason: "" }}>
      <CancelSurgeryBody {...props} />
    </FormProvider>
  );
}
