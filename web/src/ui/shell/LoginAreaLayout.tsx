import { Box, Flex, Text } from "@chakra-ui/react";
import { useEffect, useState } from "react";
import { Outlet, useLocation } from "react-router";
import { getTotemConfigValue, readTotemConfigFile } from "../../app/config/totemConfigStore";
import { t } from "../../app/i18n/setup";
import { Logo } from "../Logo";
import { DeviceSettingsDialog } from "./DeviceSettingsDialog";
import { settingsPasswordHash } from "./deviceSettings";
import { SettingsPasswordDialog } from "./SettingsPasswordDialog";
import { useAppVersion } from "./useAppVersion";

/** The kiosk name for the footer: the stored copy's, else the file's. */
async function kioskName(): Promise<string> {
  const stored = getTotemConfigValue("name");
  if (typeof stored === "string" && stored !== "") return stored;
  try {
    const name = (await readTotemConfigFile()).name;
    return typeof name === "string" ? name : "";
  } catch {
    return "";
  }
}

function LoginFooter() {
  const version = useAppVersion();
  const [name, setName] = useState("");
  const [open, setOpen] = useState(false);
  const [passwordHash, setPasswordHash] = useState<string>();

  useEffect(() => {
    let live = true;
    void kioskName().then((value) => live && setName(value));
    return () => {
      live = false;
    };
  }, [open]);

  const toggle = async () => {
    if (open) {
      setOpen(false);
      return;
    }
    const hash = await settingsPasswordHash();
    if (hash) setPasswordHash(hash);
    else setOpen(true);
  };

  return (
    <>
      <Box
        as="footer"
        textAlign="center"
        py="4"
        cursor="pointer"
        fontSize={{ base: "lg", lg: "2xl", xl: "md" }}
        color="gray.700"
        data-testid="kiosk-footer"
        onClick={() => void toggle()}
      >
        <Text fontWeight="bold" data-testid="kiosk-footer-name">
          {name}
        </Text>
        <Text data-testid="kiosk-footer-version">
          {t("version")}: <b>{version}</b>
        </Text>
      </Box>
      {passwordHash ? (
        <SettingsPasswordDialog
          open
          hash={passwordHash}
          onClose={() => setPasswordHash(undefined)}
          onGranted={() => {
            setPasswordHash(undefined);
            setOpen(true);
          }}
        />
      ) : null}
      <DeviceSettingsDialog open={open} onClose={() => setOpen(false)} />
    </>
  );
}

/** Frame of the sign-in area: the logo, the routed page and, on "/login", the kiosk footer. */
export function LoginAreaLayout() {
  const { pathname } = useLocation();
  return (
    <Flex direction="column" minH="100vh" align="center" data-testid="login-area-layout">
      <Box pt={{ base: 10, lg: 16, xl: 8 }}>
        <Logo variant="vertical" w={{ base: "150px", lg: "250px", xl: "150px" }} />
      </Box>
      <Flex flex="1" w="full" direction="column" align="center" justify="center">
        <Outlet />
      </Flex>
      {pathname === "/login" ? <LoginFooter /> : null}
    </Flex>
  );
}
