import { Box, Flex, type BoxProps, type FlexProps } from "@chakra-ui/react";

/** The full-width bar under a screen or dialog that holds its buttons. */
export function FooterBar(props: FlexProps) {
  return (
    <Flex
      w="full"
      borderTopWidth="1px"
      borderColor="gray.500"
      px={{ base: 6, lg: 0 }}
      py={{ base: 8, lg: 16, xl: 8 }}
      justify="center"
      align="center"
      gap="12"
      {...props}
    />
  );
}

/** A caption placed just above the footer buttons. */
export function FooterCaption(props: BoxProps) {
  return (
    <Box
      position="absolute"
      left="0"
      right="0"
      textAlign="center"
      bottom={{ base: "6.45rem", lg: "11.5rem", xl: "6.5rem" }}
      fontSize={{ base: "sm", lg: "2xl", xl: "sm" }}
      {...props}
    />
  );
}
