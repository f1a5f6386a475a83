import { useQueryClient } from "@tanstack/react-query";
import { useEffect, useState } from "react";
import { GET_TICKET_FOLLOWUPS } from "../../../api/helpdesk/documents";
import { t } from "../../../app/i18n/t";

export interface FollowupPollingOptions {
  interval?: number;
  enabled?: boolean;
  onNewMessage?: () => void;
}

/** Refetches a ticket's follow-ups at once and then every `interval`, reporting new ones. */
export function useFollowupPolling(ticketId: number | undefined, { interval = 2000, enabled = true, onNewMessage }: FollowupPollingOptions = {}) {
  const queryClient = useQueryClient();
  const [isPolling, setIsPolling] = useState(false);
  const [lastMessageCount, setLastMessageCount] = useState(0);

  useEffect(() => {
    if (!enabled || !ticketId) return;
    const queryKey = [GET_TICKET_FOLLOWUPS, { ticketId }, "realtime"];
    let first = true;
    const tick = async () => {
      try {
        await queryClient.invalidateQueries({ queryKey, exact: true });
        const list = queryClient.getQueryData(queryKey);
        if (Array.isArray(list)) {
          if (!first && list.length > lastMessageCount) onNewMessage?.();
          setLastMessageCount(list.length);
        }
      } catch (error) {
        console.error(t("error:pollError"), error);
      }
      first = false;
    };
    setIsPolling(true);
    void tick();
    const timer = setInterval(() => void tick(), interval);
    return () => {
      clearInterval(timer);
      setIsPolling(false);
    };
  }, [enabled, ticketId, interval, lastMessageCount, onNewMessage, queryClient]);

  return { isPolling, lastMessageCount };
}
