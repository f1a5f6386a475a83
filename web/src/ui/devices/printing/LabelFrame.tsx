import { Flex, type FlexProps } from "@chakra-ui/react";
import { forwardRef } from "react";

/** Every label layout is this size in CSS pixels, which the printer takes as dots. */
export const LABEL_WIDTH = 560;
export const LABEL_HEIGHT = 280;

/** The paper of one label: a white column of the label's size, rounded, nothing drawn outside it. */
export const LabelFrame = forwardRef<HTMLDivElement, FlexProps>(function LabelFrame(props, ref) {
  return (
    <Flex
      ref={ref}
      direction="column"
      gap="0"
      w={`${LABEL_WIDTH}px`}
      h={`${LABEL_HEIGHT}px`}
      boxSizing="border-box"
      borderRadius="8px"
      overflow="hidden"
      bg="white"
      color="black"
      flexShrink={0}
      {...props}
    />
  );
});
