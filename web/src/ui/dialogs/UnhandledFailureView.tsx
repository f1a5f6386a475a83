import { Text, VStack } from "@chakra-ui/react";
import type { ApiError } from "../../api/client";
import { dismissUnhandledFailures } from "../../api/requestFailures";
import { ErrorDialog } from "./StatusDialogs";

/** The app's own report of a refused write that its screen showed nothing of, with each failure's exception id. */
export default function UnhandledFailureView({ failures }: { failures: readonly ApiError[] }) {
  const ids = failures.flatMap((failure) => (failure.exceptionId ? [failure.exceptionId] : []));
  return (
    <ErrorDialog
      open={failures.length > 0}
      message="error:tryAgain"
      noCloseButton
      confirmButtonLabel="close"
      onConfirm={dismissUnhandledFailures}
      onClose={dismissUnhandledFailures}
      onCloseFromIcon={dismissUnhandledFailures}
      contentProps={{ "data-testid": "unhandled-failure-dialog" }}
    >
      <VStack gap="1">
        {ids.map((id, index) => (
          <Text key={`${id}-${index}`} color="gray.400" fontSize="xl" data-testid="exception-id">
            {id}
          </Text>
        ))}
      </VStack>
    </ErrorDialog>
  );
}
