import { useState } from "react";
import { useCreateTicket } from "../../../api/helpdesk/hooks";
import type { TicketAttachmentInput } from "../../../api/helpdesk/types";
import { t } from "../../../app/i18n/t";
import { SuccessDialog } from "../../../ui/dialogs/StatusDialogs";
import { FormProvider } from "../../../ui/form/FormProvider";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { useSupportContent } from "../tickets/supportContent";
import { SupportTextForm, supportTextSchema, type SupportTextValues } from "../tickets/SupportTextForm";
import { TicketPriority } from "../tickets/ticketModel";

/** A new suggestion, with an optional photo. */
export function NewSuggestionScreen() {
  const { goBack } = useAppNavigation();
  const [photo] = useState<TicketAttachmentInput>();
  const create = useCreateTicket({ onError: (failure) => console.error(t("error:createSuggestion"), failure.message, failure.code) });
  const content = useSupportContent();

  const submit = async (values: SupportTextValues) => {
    await create
      .mutateAsync({
        input: {
          name: values.subject.toUpperCase(),
          content: content(values.description),
          priority: TicketPriority.MEDIUM,
          category: 2,
          ...(photo ? { documents: [photo] } : {}),
        },
      })
      .catch(() => undefined);
  };

  return (
    <FormProvider<SupportTextValues>
      formSchema={supportTextSchema()}
      defaultValues={{ subject: "", description: "" }}
      onSubmit={submit}
      display="flex"
      flexDirection="column"
      flex="1"
      mb="0"
      data-testid="new-suggestion-screen"
    >
      <SupportTextForm title="menu:support:newSuggestion:label" busy={create.isPending} leaveDisabled={create.isPending} />
      <SuccessDialog
        open={create.isSuccess}
        title="success:suggestionSent:title"
        message="success:suggestionSent:message"
        confirmButtonLabel="leave"
        noCloseButton
        onConfirm={goBack}
        onClose={goBack}
        onCloseFromIcon={goBack}
      />
    </FormProvider>
  );
}
