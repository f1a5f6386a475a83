import { createContext, useContext } from "react";
import type { SurgeryMarathon } from "../../api/fragments/surgeryMarathon";
import type { TotemConfig } from "../config/totemConfig";
import type { AuthUser, CurrentProfile } from "./authUser";

export interface SessionContextValue {
  /** The merged kiosk configuration; absent until the first merge. */
  totemConfig?: TotemConfig;
  authUser?: AuthUser;
  currentProfile?: CurrentProfile;
  /** The current marathon or null; absent before the first answer. */
  currentSurgeryMarathon?: SurgeryMarathon | null;
  /** Settles once the back-end has answered (or failed to). */
  refetchCurrentSurgeryMarathon: () => Promise<void>;
  setAuthUser: (authUser: AuthUser) => void;
  logout: () => void;
  loadTotemConfig: () => Promise<void>;
}

export const SessionContext = createContext<SessionContextValue | undefined>(undefined);

export function useSessionContext(): SessionContextValue {
  const value = useContext(SessionContext);
  if (!value) throw new Error("useSessionContext must be used within a SessionProvider");
  return value;
}
