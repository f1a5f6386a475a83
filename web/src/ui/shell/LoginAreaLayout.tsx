import { Box, Flex, Text } from "@chakra-ui/react";
import { lazy, Suspense, useEffect, useState } from "react";
import { Outlet, useLocation } from "react-router";
import { getTotemConfigValue, readTotemConfigFile } from "../../app/config/totemConfigStore";
import { t } from "../../app/i18n/t";
import { Logo } from "../Logo";
import { settingsGate } from "./deviceSettings";
import { useAppVersion } from "./useAppVersion";
import { afterLaterCatalogues } from "../../app/i18n/laterCatalogues";

// The dialogs, their form kit and their texts load when the footer is first pressed.
const DeviceSettingsDialog = lazy(afterLaterCatalogues(() => import("./DeviceSettingsDialog").then((module) => ({ default: module.DeviceSettingsDialog }))));
const SettingsPasswordDialog = lazy(
  afterLaterCatalogues(() => import("./SettingsPasswordDialog").then((module) => ({ default: module.SettingsPasswordDialog }))),
);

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
  // Mounted from the first opening on, so the settings loaded then are kept.
  const [settingsUsed, setSettingsUsed] = useState(false);
  useEffect(() => {
    if (open) setSettingsUsed(true);
  }, [open]);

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
    const gate = await settingsGate();
    if (gate.kind === "password") setPasswordHash(gate.hash);
    else setOpen(true);
  };

  return (
    <>
      <Box
        as="footer"
        textAlign="center"
        py={{ base: 4, xl: 2 }}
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
      <Suspense fallback={null}>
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
        {settingsUsed || open ? <DeviceSettingsDialog open={open} onClose={() => setOpen(false)} /> : null}
      </Suspense>
    </>
  );
}

/**
 * Frame of the sign-in area: the logo, the routed page and, on "/login", the kiosk footer, which
 * must stay inside the 1280x800 window: it is the only way into the device settings.
 */
export function LoginAreaLayout() {
  const { pathname } = useLocation();
  return (
    <Flex direction="column" minH="100vh" align="center" data-testid="login-area-layout">
      <Box pt={{ base: 10, lg: 16, xl: 4 }}>
        <Logo variant="vertical" w={{ base: "150px", lg: "250px", xl: "150px" }} />
      </Box>
      <Flex flex="1" w="full" direction="column" align="center" justify="center">
        <Outlet />
      </Flex>
      {pathname === "/login" ? <LoginFooter /> : null}
    </Flex>
  );
}
