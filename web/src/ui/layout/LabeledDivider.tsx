import { Box, Flex, Text, type FlexProps } from "@chakra-ui/react";
import type { ReactNode } from "react";

export interface LabeledDividerProps extends FlexProps {
  label?: ReactNode;
}

/** A horizontal rule with an optional centred label. */
export function LabeledDivider({ label, ...rest }: LabeledDividerProps) {
  return (
    <Flex w="full" align="center" gap="4" {...rest}>
      <Box flex="1" borderTopWidth="1px" borderColor="gray.300" />
      {label ? (
        <Text color="gray.500" fontSize={{ base: "xl", lg: "2xl", xl: "lg" }}>
          {label}
        </Text>
      ) : null}
      {label ? <Box flex="1" borderTopWidth="1px" borderColor="gray.300" /> : null}
    </Flex>
  );
}
