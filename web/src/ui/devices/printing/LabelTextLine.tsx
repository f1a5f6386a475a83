import { Box, Flex, type FlexProps } from "@chakra-ui/react";
import type { ReactNode } from "react";

export interface LabelTextLineProps extends FlexProps {
  children?: ReactNode;
}

/**
 * One line of label text, clipped to one line. The clip sits on the row and the print mark on
 * the text inside it, so the print shift moves the text within a clip that stays in place.
 */
export function LabelTextLine({ children, ...overrides }: LabelTextLineProps) {
  return (
    <Flex justify="flex-start" fontWeight="extrabold" lineHeight="16px" wordBreak="break-all" flexShrink={0} lineClamp={1} {...overrides}>
      <Box data-print-text="" w="full">
        {children}
      </Box>
    </Flex>
  );
}
