import { Button, Flex, Text, Textarea } from "@chakra-ui/react";
import { Send } from "lucide-react";
import { useEffect, useState } from "react";
import { useSearchParams } from "react-router";
import { useCreateGlpiTicketFollowup, useGetTicket, useGetTicketFollowups } from "../../../api/helpdesk/hooks";
import { DateFormatKey, formatDate } from "../../../ui/helpers/dates";
import { t } from "../../../app/i18n/t";
import { useSessionContext } from "../../../app/session/sessionContext";
import { RetryErrorDialog } from "../../../ui/dialogs/RetryErrorDialog";
import { KeyboardPanel } from "../../../ui/keyboard/KeyboardPanel";
import { useInputKeyboard } from "../../../ui/keyboard/useInputKeyboard";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { TicketStatusBadge } from "../tickets/TicketStatusBadge";
import { buildTicketMessages } from "./buildTicketMessages";
import { MessageBubble } from "./MessageBubble";
import { readOwnFollowups, writeOwnFollowups } from "./ownFollowups";
import { useFollowupPolling } from "./useFollowupPolling";

/** One helpdesk ticket as a conversation that keeps itself current. */
export function TicketDetailsScreen() {
  const [params] = useSearchParams();
  const idText = params.get("id");
  const ticketId = idText ? Number.parseInt(idText, 10) || 0 : 0;
  const { authUser } = useSessionContext();
  const [ownIds, setOwnIds] = useState<Set<number>>(() => (idText ? readOwnFollowups(idText) : new Set()));
  const [text, setText] = useState("");
  const composerKeyboard = useInputKeyboard<HTMLTextAreaElement>();
  useEffect(() => {
    setOwnIds(idText ? readOwnFollowups(idText) : new Set());
  }, [idText]);

  const ticket = useGetTicket({ id: ticketId }, { enabled: !!idText });
  const followups = useGetTicketFollowups({ ticketId }, { enabled: !!idText });
  useFollowupPolling(idText ? ticketId : undefined, { interval: 2000 });
  const send = useCreateGlpiTicketFollowup();

  if (ticket.isLoading || followups.isLoading) {
    return (
      <Flex direction="column" h="full" align="center" justify="center" gap="4" data-testid="ticket-loading">
        <LoadingSpinner flex="none" />
        <Text>{t("common:loading")}</Text>
      </Flex>
    );
  }
  if (ticket.isError || !ticket.data) {
    return (
      <Flex h="full" align="center" justify="center" data-testid="ticket-not-found">
        <Text fontSize="2xl">{t("error:ticketNotFound")}</Text>
      </Flex>
    );
  }

  const record = ticket.data;
  const messages = buildTicketMessages(record, followups.data ?? [], authUser?.user?.id, ownIds);
  const trimmed = text.trim();
  const submit = () => {
    if (!trimmed || !idText) return;
    send.mutate(
      { addFollowupInput: { ticketId, content: trimmed.toUpperCase() } },
      {
        onSuccess: (created) => {
          if (created?.id !== undefined && created?.id !== null) {
            const next = new Set(ownIds).add(Number(created.id));
            setOwnIds(next);
            writeOwnFollowups(idText, next);
          }
          setText("");
        },
        onError: (error) => console.error("Could not send the follow-up:", error.message, error.code),
      },
    );
  };

  return (
    <Flex direction="column" h="full" minH="0" data-testid="ticket-details-screen">
      <PageHeader title={t("menu:support:ticketDetails:label")} />
      <Flex bg="primary.600" color="white" px="6" py="4" justify="space-between" align="center" gap="4">
        <Flex direction="column">
          <Text fontSize="xl" fontWeight="bold" data-testid="ticket-title">
            {record.name || "Tesoura com defeito"}
          </Text>
          <Text color="gray.300">Ticket: {record.id}</Text>
        </Flex>
        <Flex direction="column" align="flex-end" gap="1">
          <TicketStatusBadge status={record.status} />
          <Flex gap="3">
            <Text>{formatDate(record.date, DateFormatKey.TIME) || "--:--"}</Text>
            <Text>{formatDate(record.date, DateFormatKey.DATE) || "--/--/----"}</Text>
          </Flex>
        </Flex>
      </Flex>
      <Flex direction="column" flex="1" minH="0" overflowY="auto" gap="4" px="6" py="4" data-testid="message-area">
        {messages.length === 0 ? (
          <Flex direction="column" align="center" justify="center" flex="1">
            <Text fontSize="xl">{t("common:noMessagesYet")}</Text>
            <Text color="gray.500">{t("common:beFirstToSend")}</Text>
          </Flex>
        ) : (
          messages.map((message) => <MessageBubble key={message.id} message={message} />)
        )}
      </Flex>
      <Flex gap="3" px="6" py="4" borderTopWidth="1px" align="flex-end">
        <Textarea
          value={text}
          onChange={(event) => setText(event.target.value)}
          {...composerKeyboard.inputProps}
          placeholder={t("placeholder:enterMessage")}
          textTransform="uppercase"
          resize="none"
          rows={2}
          size="xl"
          data-testid="composer-text"
        />
        <Button size="2xl" disabled={!trimmed || send.isPending} loading={send.isPending} onClick={submit} aria-label="Enviar" data-testid="composer-send">
          <Send />
        </Button>
      </Flex>
      <KeyboardPanel keyboard={composerKeyboard.keyboard} onEnter={composerKeyboard.onEnter} />
      {/* The text stays in the composer, so a retry sends it as it now reads. */}
      <RetryErrorDialog open={send.isError} error={send.error} onRetry={submit} onDismiss={() => send.reset()} testId="followup-error" />
    </Flex>
  );
}
