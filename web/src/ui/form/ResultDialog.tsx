import { Text } from "@chakra-ui/react";
import { useEffect, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { reportableError, type ApiError } from "../../api/client";
import { ErrorDialog, SuccessDialog } from "../dialogs/StatusDialogs";
import type { MessageDialogProps } from "../dialogs/MessageDialog";
import { useFormContext } from "./formContext";

export const NEW_TICKET_PATH = "/support/new-ticket";

export interface ResultDialogProps extends Omit<MessageDialogProps, "onSubmit"> {
  isSuccess?: boolean;
  isError?: boolean;
  error?: Partial<ApiError> | null;
  /** The submit action to retry; by default the form's own submission. */
  onSubmit?: () => unknown;
  onConfirm?: () => void;
  onClose?: () => void;
  canOpenTicket?: boolean;
  showErrorOnly?: boolean;
  /** The error dialog draws no close icon: the screen behind it waits on the retry and has nothing to go back to. */
  noErrorCloseIcon?: boolean;
  [passThrough: string]: unknown;
}

/** The outcome of a form's submission: success (the draft is removed) or the error with its retry. */
export function ResultDialog({
  isSuccess,
  isError,
  error,
  onSubmit,
  onConfirm,
  onClose,
  canOpenTicket = true,
  showErrorOnly,
  noErrorCloseIcon,
  ...successProps
}: ResultDialogProps) {
  const { form, deleteDraftForm, submitForm } = useFormContext();
  const navigate = useNavigate();
  const [errorOpen, setErrorOpen] = useState(false);
  const wasSuccess = useRef(false);

  useEffect(() => {
    setErrorOpen(!!isError);
    if (isError) console.error("Submission failed:", reportableError(error));
  }, [isError]); // eslint-disable-line react-hooks/exhaustive-deps

  useEffect(() => {
    if (isSuccess && !wasSuccess.current) void deleteDraftForm();
    wasSuccess.current = !!isSuccess;
  }, [isSuccess, deleteDraftForm]);

  const retry = () => {
    if (onSubmit) void form.handleSubmit(async () => void (await onSubmit()))();
    else void submitForm();
  };
  const openTicket = () => void navigate(NEW_TICKET_PATH, { state: { error: reportableError(error) } });
  const goBack = () => void navigate(-1);
  const {
    isPending: _pending,
    status: _status,
    data: _data,
    mutate: _mutate,
    mutateAsync: _mutateAsync,
    reset: _reset,
    ...dialogProps
  } = successProps as Record<string, unknown>;

  return (
    <>
      {!showErrorOnly ? (
        <SuccessDialog
          open={!!isSuccess}
          onConfirm={onConfirm ?? goBack}
          onClose={onClose ?? goBack}
          noCloseButton={!onConfirm}
          {...(dialogProps as MessageDialogProps)}
        />
      ) : null}
      <ErrorDialog
        open={errorOpen}
        message="error:tryAgain"
        closeButtonLabel={canOpenTicket ? "tryAgain" : undefined}
        confirmButtonLabel={canOpenTicket ? "action:openNewTicket" : "tryAgain"}
        onClose={canOpenTicket ? retry : () => setErrorOpen(false)}
        onCloseFromIcon={() => setErrorOpen(false)}
        noCloseIcon={noErrorCloseIcon}
        onConfirm={canOpenTicket ? openTicket : retry}
      >
        {error?.exceptionId ? (
          <Text color="gray.400" fontSize="xl" mt="auto" data-testid="exception-id">
            {error.exceptionId}
          </Text>
        ) : null}
      </ErrorDialog>
    </>
  );
}
