import { Box, Flex, Text } from "@chakra-ui/react";
import { Paperclip } from "lucide-react";
import { useMemo, useState } from "react";
import { useLocation } from "react-router";
import type { TicketAttachmentInput } from "../../../api/helpdesk/types";
import { getTotemConfigValue } from "../../../app/config/totemConfigStore";
import { t } from "../../../app/i18n/t";
import { FormProvider } from "../../../ui/form/FormProvider";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { PhotoAttachment } from "./PhotoAttachment";
import { SUPPORT_FORM_FRAME, SupportTextForm, supportTextSchema, SUBJECT_MAX, type SupportTextValues } from "./SupportTextForm";
import { errorAttachment, generatedExceptionId, TicketType, ticketErrorRecord } from "./ticketModel";
import { useSupportSubmit } from "./useSupportSubmit";

type CarriedError = Record<string, unknown> & { message?: unknown; exceptionId?: unknown };

/** The carried error made safe to send, with an exception id of its own when it has none. */
export function carriedTicketError(error: unknown): CarriedError | undefined {
  if (error === null || error === undefined) return undefined;
  const record = ticketErrorRecord(error);
  const carried: CarriedError =
    record !== null && typeof record === "object" && !Array.isArray(record) ? (record as CarriedError) : { message: String(record) };
  if (!carried.exceptionId) carried.exceptionId = generatedExceptionId(getTotemConfigValue("name"));
  return carried;
}

function startValues(error: CarriedError | undefined): SupportTextValues {
  if (!error) return { subject: "", description: "" };
  const message = typeof error.message === "string" ? error.message : "";
  return { subject: message.slice(0, SUBJECT_MAX), description: `Detalhes do erro ${String(error.exceptionId)} em anexo.` };
}

/** The carried error as the attachment box shows it: compact JSON, at most seven lines. */
function AttachmentBox({ error }: { error: CarriedError }) {
  return (
    <Box borderWidth="1px" rounded="xl" p="4" data-testid="ticket-attachment">
      <Flex align="center" gap="2" mb="2">
        <Paperclip size={18} />
        <Text fontWeight="semibold">{t("label:attachment")}</Text>
      </Flex>
      <Text fontFamily="mono" fontSize="sm" lineClamp={7} wordBreak="break-all">
        {JSON.stringify(error)}
      </Text>
    </Box>
  );
}

/** A new helpdesk ticket, carrying the failure that led here when there was one. */
export function NewTicketScreen() {
  const { state } = useLocation();
  const rawError = (state as { error?: unknown } | null)?.error;
  const error = useMemo(() => carriedTicketError(rawError), [rawError]);
  const [photo, setPhoto] = useState<TicketAttachmentInput>();
  const { create, submit } = useSupportSubmit("error:createTicket");
  const send = (values: SupportTextValues) =>
    submit(values, { type: TicketType.INCIDENT, category: 1, documents: [...(error ? [errorAttachment(error)] : []), ...(photo ? [photo] : [])] });

  return (
    <FormProvider<SupportTextValues>
      key={String(error?.exceptionId ?? "")}
      formSchema={supportTextSchema()}
      defaultValues={startValues(error)}
      onSubmit={send}
      {...SUPPORT_FORM_FRAME}
      data-testid="new-ticket-screen"
    >
      <SupportTextForm title="menu:support:newTicket:label" busy={create.isPending}>
        {error ? <AttachmentBox error={error} /> : null}
        <PhotoAttachment photo={photo} onChange={setPhoto} entityKey="entity:ticket" />
      </SupportTextForm>
      <ResultDialog
        isSuccess={create.isSuccess}
        isError={create.isError}
        error={create.error}
        canOpenTicket={false}
        title="success:ticketSent:title"
        message="success:ticketSent:message"
        confirmButtonLabel="leave"
        disabledConfirmButton={create.isPending}
        noCloseButton
      />
    </FormProvider>
  );
}
