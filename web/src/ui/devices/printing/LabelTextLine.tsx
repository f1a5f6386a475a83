import { Box, Flex, type FlexProps } from "@chakra-ui/react";
import type { ReactNode } from "react";

export interface LabelTextLineProps extends FlexProps {
  children?: ReactNode;
}

/** One line of label text, clipped to one line; its text is marked for the print shift. */
export function LabelTextLine({ children, ...overrides }: LabelTextLineProps) {
  return (
    <Flex justify="flex-start" fontWeight="extrabold" lineHeight="16px" wordBreak="break-all" flexShrink={0} {...overrides}>
      <Box as="span" data-print-text="" w="full" lineClamp={1}>
        {children}
      </Box>
    </Flex>
  );
}
