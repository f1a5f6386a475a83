import { Box, Flex, IconButton, Text } from "@chakra-ui/react";
import { Menu, X } from "lucide-react";
import { useEffect, useMemo, useRef, useState } from "react";
import { useLocation } from "react-router";
import { getTotemConfigValue } from "../../app/config/totemConfigStore";
import { t } from "../../app/i18n/t";
import { useSessionContext } from "../../app/session/sessionContext";
import { visibleEntry } from "./menuTree";
import { MENU_DIVIDER, sideMenuEntries } from "./sideMenuEntries";
import { SideMenuItem } from "./SideMenuItem";
import { useAppVersion } from "./useAppVersion";
import { useScreen } from "./useScreen";
import { UserCard } from "./UserCard";

const PANEL_WIDTH = { base: "550px", lg: "635px", xl: "450px" };
const CLOSED_LEFT = { base: "-555px", lg: "-640px", xl: "-455px" };

function MenuButton({ onClick, open, testId }: { onClick: () => void; open?: boolean; testId: string }) {
  return (
    <IconButton variant="ghost" aria-label={open ? "Close menu" : "Open menu"} color="inherit" size="lg" onClick={onClick} data-testid={testId}>
      {open ? <X /> : <Menu />}
    </IconButton>
  );
}

/** The menu button of the header and the panel it slides in from the left. */
export function SideMenu() {
  const [open, setOpen] = useState(false);
  const panel = useRef<HTMLDivElement>(null);
  const location = useLocation();
  const { currentProfile, logout } = useSessionContext();
  const { isWindows } = useScreen();
  const version = useAppVersion();

  useEffect(() => setOpen(false), [location.pathname]);

  useEffect(() => {
    if (!open) return;
    // Capture phase, no preventDefault: the press still reaches what lies under the pointer.
    const onPress = (event: MouseEvent) => {
      if (panel.current && !panel.current.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener("mousedown", onPress, true);
    return () => document.removeEventListener("mousedown", onPress, true);
  }, [open]);

  const rows = useMemo(() => sideMenuEntries({ logout, isWindows }), [logout, isWindows]);
  const modules = currentProfile?.modules;
  const kioskName = open ? (getTotemConfigValue("name") ?? "") : "";

  return (
    <>
      <MenuButton testId="side-menu-button" onClick={() => setOpen((value) => !value)} />
      <Flex
        ref={panel}
        direction="column"
        position="fixed"
        top="0"
        left={open ? 0 : CLOSED_LEFT}
        zIndex={999}
        h="100vh"
        w={PANEL_WIDTH}
        bg="primary.500"
        color="white"
        borderRightRadius="2xl"
        boxShadow={open ? "2xl" : "none"}
        transition="all 0.5s ease"
        p="5"
        gap="3"
        overflowY="auto"
        data-testid="side-menu"
        data-open={open}
        aria-hidden={!open}
      >
        <Flex justify="space-between">
          <MenuButton testId="side-menu-toggle" onClick={() => setOpen((value) => !value)} />
          <MenuButton testId="side-menu-close" open onClick={() => setOpen(false)} />
        </Flex>
        <UserCard />
        <Box as="nav" flex="1">
          {rows.map((row, index) => {
            if (row === MENU_DIVIDER) return <Box key={`divider-${index}`} borderTopWidth="1px" borderColor="white" my="3" />;
            const item = visibleEntry(row, modules);
            return item ? <SideMenuItem key={`${row.title}-${index}`} item={item} /> : null;
          })}
        </Box>
        <Box textAlign="center" fontSize={{ base: "lg", lg: "xl", xl: "md" }} data-testid="side-menu-footer">
          <Text fontWeight="bold">{kioskName}</Text>
          <Text>
            {t("version")}: <b>{version}</b>
          </Text>
        </Box>
      </Flex>
    </>
  );
}
