import { useSessionContext } from "../../../app/session/sessionContext";
import { buildDiagnosticFooter } from "./ticketModel";

/** The text sent for a ticket or suggestion: the description and the kiosk's footer, in capitals. */
export function useSupportContent() {
  const { totemConfig, currentSurgeryMarathon, currentProfile } = useSessionContext();
  return (description: string) =>
    `${description}${buildDiagnosticFooter(totemConfig, currentSurgeryMarathon, currentProfile as { id?: unknown; name?: string })}`.toUpperCase();
}
