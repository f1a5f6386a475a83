import { useCreateTicket } from "../../../api/helpdesk/hooks";
import type { CreateTicketInput } from "../../../api/helpdesk/types";
import { t } from "../../../app/i18n/t";
import { useSessionContext } from "../../../app/session/sessionContext";
import type { SupportTextValues } from "./SupportTextForm";
import { buildDiagnosticFooter, TicketPriority } from "./ticketModel";

/** What a ticket and a suggestion send beyond their subject and text. */
export type SupportTicketFields = Pick<CreateTicketInput, "category" | "type" | "documents">;

/**
 * `CreateTicket` for the new-ticket and new-suggestion forms: the subject, and the description
 * with the kiosk's footer, in capitals. A failure is written to the console under `errorKey`
 * and left to the mutation's state.
 */
export function useSupportSubmit(errorKey: string) {
  const { totemConfig, currentSurgeryMarathon, currentProfile } = useSessionContext();
  const create = useCreateTicket({ onError: (failure) => console.error(t(errorKey), failure.message, failure.code) });
  const submit = async (values: SupportTextValues, fields: SupportTicketFields) => {
    const footer = buildDiagnosticFooter(totemConfig, currentSurgeryMarathon, currentProfile as { id?: unknown; name?: string });
    await create
      .mutateAsync({
        input: {
          name: values.subject.toUpperCase(),
          content: `${values.description}${footer}`.toUpperCase(),
          priority: TicketPriority.MEDIUM,
          ...fields,
        },
      })
      .catch(() => undefined);
  };
  return { create, submit };
}
