import { Flex, Spinner, type FlexProps } from "@chakra-ui/react";
import { RequestFailure, type ViewRequest } from "./RequestFailure";

export interface LoadingSpinnerProps extends FlexProps {
  show?: boolean;
  /** Take the full height of the container. */
  full?: boolean;
  /** The request waited for: once it failed, its error and a retry end the spinner. */
  request?: ViewRequest;
}

/** The page's common loading spinner, centred in a box that fills its container. */
export function LoadingSpinner({ show = true, full, request, ...boxProps }: LoadingSpinnerProps) {
  if (!show) return null;
  if (request?.isError) return <RequestFailure request={request} />;
  return (
    <Flex flex="1" align="center" justify="center" w="100%" h={full ? "100%" : undefined} {...boxProps}>
      <Spinner />
    </Flex>
  );
}
