import { Text } from "@chakra-ui/react";
import type { ApiError } from "../../api/client";
import { ErrorDialog } from "./StatusDialogs";

export interface RetryErrorDialogProps {
  open: boolean;
  error?: Partial<ApiError> | null;
  onRetry: () => void;
  onDismiss: () => void;
  testId?: string;
}

/** A write that failed outside a form: try it again, or close and keep the screen as it was. */
export function RetryErrorDialog({ open, error, onRetry, onDismiss, testId }: RetryErrorDialogProps) {
  return (
    <ErrorDialog
      open={open}
      message="error:tryAgain"
      closeButtonLabel="close"
      confirmButtonLabel="tryAgain"
      onClose={onDismiss}
      onCloseFromIcon={onDismiss}
      onConfirm={onRetry}
      contentProps={testId ? { "data-testid": testId } : undefined}
    >
      {error?.exceptionId ? (
        <Text color="gray.400" data-testid="exception-id">
          {error.exceptionId}
        </Text>
      ) : null}
    </ErrorDialog>
  );
}
