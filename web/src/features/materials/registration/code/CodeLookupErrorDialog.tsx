import { Text } from "@chakra-ui/react";
import type { ApiError } from "../../../../api/client";
import { ErrorDialog } from "../../../../ui/dialogs/StatusDialogs";

/**
 * A look-up that could not say whether the code is in use (no connection, a server failure):
 * the code is not taken, and closing lets the next reading in.
 */
export function CodeLookupErrorDialog({ error, onClose }: { error?: Partial<ApiError>; onClose: () => void }) {
  const unreachable = error !== undefined && error.status === undefined && !error.exceptionId;
  return (
    <ErrorDialog
      open={!!error}
      noCloseButton
      noBackIcon
      message={unreachable ? "error:noConnection" : "error:tryAgain"}
      confirmButtonLabel="back"
      onConfirm={onClose}
      onCloseFromIcon={onClose}
      data-testid="code-lookup-error"
    >
      {error?.exceptionId ? (
        <Text color="gray.400" fontSize="xl" mt="auto" data-testid="exception-id">
          {error.exceptionId}
        </Text>
      ) : null}
    </ErrorDialog>
  );
}
