import { Box, Flex, type BoxProps, type FlexProps } from "@chakra-ui/react";
import { createContext, useContext, type ReactNode } from "react";

// A bar placed inside another bar (a screen's footer inside a dialog's) draws no second rule.
const InsideFooterBar = createContext(false);

/** Starts a layer of its own (a dialog over the page): its bars draw their rule whatever lies beneath. */
export function FooterBarLayer({ children }: { children: ReactNode }) {
  return <InsideFooterBar.Provider value={false}>{children}</InsideFooterBar.Provider>;
}

/** The full-width bar under a screen or dialog that holds its buttons. */
export function FooterBar(props: FlexProps) {
  const nested = useContext(InsideFooterBar);
  if (nested) return <Flex w="full" justify="center" align="center" gap="12" {...props} />;
  return (
    <InsideFooterBar.Provider value>
      <Flex
        w="full"
        borderTopWidth="1px"
        borderColor="gray.500"
        px={{ base: 6, lg: 0 }}
        py={{ base: 8, lg: 16, xl: 8 }}
        justify="center"
        align="center"
        gap="12"
        data-footer-bar
        {...props}
      />
    </InsideFooterBar.Provider>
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
