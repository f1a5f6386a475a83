import { Flex, Spinner, type FlexProps } from "@chakra-ui/react";

export interface LoadingSpinnerProps extends FlexProps {
  show?: boolean;
  /** Take the full height of the container. */
  full?: boolean;
}

/** The page's common loading spinner, centred in a box that fills its container. */
export function LoadingSpinner({ show = true, full, ...boxProps }: LoadingSpinnerProps) {
  if (!show) return null;
  return (
    <Flex flex="1" align="center" justify="center" w="100%" h={full ? "100%" : undefined} {...boxProps}>
      <Spinner />
    </Flex>
  );
}
