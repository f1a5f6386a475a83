import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import type { TotemConfig } from "../config/totemConfig";
import { getLocalTotemConfig, getTotemConfig, saveTotemConfig } from "../config/totemConfigStore";
import { LoadingSpinner } from "../../ui/LoadingSpinner";
import { clearAuthUser, getAuthUser, storeAuthUser } from "../session/authStorage";
import type { AuthUser } from "../session/authUser";
import { inactivityTimeoutMs } from "../session/inactivity";
import { SessionContext, type SessionContextValue } from "../session/sessionContext";
// Armed in the same render that signs in, so no time passes before the idle timer counts.
import InactivityLogout from "./InactivityLogout";
import { useConfigs, useCurrentSurgeryMarathon } from "../../api/session/sessionDocuments";

export const MARATHON_POLL_MS = 5000;
export const LOGIN_PATH = "/login";

/** Ends the session: a full page load of the login screen that replaces the history entry. */
function logout(): void {
  clearAuthUser();
  window.location.replace(LOGIN_PATH);
}

function readLocalCopy(): TotemConfig {
  try {
    return getLocalTotemConfig();
  } catch {
    return {};
  }
}

export function SessionProvider({ children }: { children: ReactNode }) {
  const [authUser, setAuthUserState] = useState<AuthUser>();
  const [totemConfig, setTotemConfig] = useState<TotemConfig>();
  const serverValues = useRef<TotemConfig>({});
  const signedIn = authUser !== undefined;

  useEffect(() => {
    const stored = getAuthUser();
    if (stored) setAuthUserState(stored);
  }, []);

  const configs = useConfigs({ enabled: signedIn });
  const marathon = useCurrentSurgeryMarathon({ enabled: signedIn, refetchInterval: MARATHON_POLL_MS });

  const loadTotemConfig = useCallback(async () => {
    const local = await getTotemConfig();
    setTotemConfig({ ...serverValues.current, ...local });
  }, []);

  useEffect(() => {
    const values = configs.data;
    if (values === null || values === undefined || typeof values !== "object") return;
    serverValues.current = values;
    void loadTotemConfig();
  }, [configs.data, loadTotemConfig]);

  useEffect(() => {
    if (!totemConfig) return;
    try {
      saveTotemConfig(totemConfig);
    } catch (error) {
      console.error("Error saving totem configuration:", error);
    }
  }, [totemConfig]);

  const alwaysConnected = authUser?.user?.currentProfile?.alwaysConnected === true;
  // A failed read and an answer that holds no values (null, not an object) both leave the default.
  const configsUnreadable = signedIn && (configs.isError || (configs.isSuccess && (configs.data === null || typeof configs.data !== "object")));
  // Without the server's values the timer is still armed, from the local copy or the default.
  const timeout = inactivityTimeoutMs((totemConfig ?? readLocalCopy()).inactivityMinutes);
  const inactivityArmed = signedIn && !alwaysConnected && (totemConfig !== undefined || configsUnreadable);

  const setAuthUser = useCallback((record: AuthUser) => {
    setAuthUserState(record);
    storeAuthUser(record);
  }, []);

  const refetchMarathon = marathon.refetch;
  const refetchCurrentSurgeryMarathon = useCallback(async () => {
    await refetchMarathon();
  }, [refetchMarathon]);

  const currentSurgeryMarathon = marathon.data;
  const value = useMemo<SessionContextValue>(
    () => ({
      totemConfig,
      authUser,
      currentProfile: authUser?.user?.currentProfile,
      currentSurgeryMarathon,
      refetchCurrentSurgeryMarathon,
      setAuthUser,
      logout,
      loadTotemConfig,
    }),
    // The refetch handle is stable for the life of the query observer.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [authUser, totemConfig, currentSurgeryMarathon],
  );

  const firstMarathonPending = !marathon.isFetched && marathon.isFetching && marathon.data === undefined;

  return (
    <SessionContext.Provider value={value}>
      {firstMarathonPending ? <LoadingSpinner full h="100vh" data-testid="session-spinner" /> : children}
      {inactivityArmed ? <InactivityLogout timeout={timeout} onIdle={logout} rearmOn={totemConfig} /> : null}
    </SessionContext.Provider>
  );
}
