import { useState } from "react";
import type { TicketAttachmentInput } from "../../../api/helpdesk/types";
import { SuccessDialog } from "../../../ui/dialogs/StatusDialogs";
import { FormProvider } from "../../../ui/form/FormProvider";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { PhotoAttachment } from "../tickets/PhotoAttachment";
import { SUPPORT_FORM_FRAME, SupportTextForm, supportTextSchema, type SupportTextValues } from "../tickets/SupportTextForm";
import { useSupportSubmit } from "../tickets/useSupportSubmit";

/** A new suggestion, with an optional photo. */
export function NewSuggestionScreen() {
  const { goBack } = useAppNavigation();
  const [photo, setPhoto] = useState<TicketAttachmentInput>();
  const { create, submit } = useSupportSubmit("error:createSuggestion");
  // Without a photo the suggestion carries no documents at all.
  const send = (values: SupportTextValues) => submit(values, { category: 2, ...(photo ? { documents: [photo] } : {}) });

  return (
    <FormProvider<SupportTextValues>
      formSchema={supportTextSchema()}
      defaultValues={{ subject: "", description: "" }}
      onSubmit={send}
      {...SUPPORT_FORM_FRAME}
      data-testid="new-suggestion-screen"
    >
      <SupportTextForm title="menu:support:newSuggestion:label" busy={create.isPending} leaveDisabled={create.isPending}>
        <PhotoAttachment photo={photo} onChange={setPhoto} entityKey="entity:suggestion" />
      </SupportTextForm>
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
      {/* A failure keeps the form as typed; its retry sends the same suggestion again. */}
      <ResultDialog showErrorOnly isError={create.isError} error={create.error} />
    </FormProvider>
  );
}
