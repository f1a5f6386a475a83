import { useSessionContext } from "../../../app/session/sessionContext";

/** Edit and delete of kits and items are for the administrator profile only. */
export function useIsAdmin(): boolean {
  return useSessionContext().currentProfile?.code === "ADMIN";
}
