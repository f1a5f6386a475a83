import { Flex, type FlexProps } from "@chakra-ui/react";

/** A box that grows to fill its container and centres its children on both axes. */
export function CenteredBox(props: FlexProps) {
  return <Flex flex="1" w="full" h="full" align="center" justify="center" {...props} />;
}
