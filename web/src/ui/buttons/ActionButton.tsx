import { Button, type ButtonProps } from "@chakra-ui/react";
import { forwardRef } from "react";

/** The kit's large touch button; kept out of the tab order. */
export const ActionButton = forwardRef<HTMLButtonElement, ButtonProps>(function ActionButton(props, ref) {
  return (
    <Button
      ref={ref}
      variant="solid"
      colorPalette="primary"
      position="relative"
      flex="1"
      h="auto"
      py={{ base: 8, lg: 12, xl: 8 }}
      fontSize={{ base: "xl", lg: "3xl", xl: "xl" }}
      boxShadow="none"
      tabIndex={-1}
      {...props}
    />
  );
});
