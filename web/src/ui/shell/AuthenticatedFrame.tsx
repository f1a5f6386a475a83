import { Box, Flex } from "@chakra-ui/react";
import { Outlet } from "react-router";
import { Logo } from "../Logo";
import { HeaderUserInfo } from "./HeaderUserInfo";
import { MarathonBanner } from "./MarathonBanner";
import { SideMenu } from "./SideMenu";
import { useScreen } from "./useScreen";

/** Banner, header with the side menu and the user block, and the routed page. */
export function AuthenticatedFrame() {
  const { isDesktop, isFull } = useScreen();
  return (
    <Box data-testid="authenticated-layout">
      <MarathonBanner />
      <Flex direction="column" h={{ base: "calc(100vh - 65px)", xl: "calc(100vh - 50px)" }}>
        <Flex as="header" align="center" justify="space-between" px={{ base: 4, xl: 8 }} py="3" data-testid="layout-header">
          <Flex align="center" gap="4">
            <SideMenu />
            <Logo variant={isDesktop || isFull ? "horizontal" : "vertical"} h={{ base: "70px", xl: "50px" }} w="auto" />
          </Flex>
          <HeaderUserInfo />
        </Flex>
        {/* The routed page scrolls in its own box, which gives up the keyboard's room while one is open. */}
        <Flex as="main" direction="column" flex="1" minH="0" overflowY="auto" data-testid="layout-page">
          <Outlet />
        </Flex>
      </Flex>
    </Box>
  );
}
