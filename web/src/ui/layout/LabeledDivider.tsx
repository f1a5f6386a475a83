import { Box, Flex, Text, type FlexProps } from "@chakra-ui/react";
import type { ReactNode } from "react";

export interface LabeledDividerProps extends Omit<FlexProps, "color"> {
  /** The centred label; without one the rule runs the whole width. */
  children?: ReactNode;
  /** The colour of the rules. */
  color?: string;
}

/** A horizontal rule with an optional centred label. */
export function LabeledDivider({ children, color = "gray.500", ...rest }: LabeledDividerProps) {
  const rule = <Box flex="1" borderTopWidth="1px" borderColor={color} />;
  return (
    <Flex w="full" align="center" gap="4" {...rest}>
      {rule}
      {children ? (
        <>
          <Text color="gray.900" fontSize={{ base: "4xl", lg: "6xl", xl: "4xl" }}>
            {children}
          </Text>
          {rule}
        </>
      ) : null}
    </Flex>
  );
}
