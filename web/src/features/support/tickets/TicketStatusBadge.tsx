import { Badge } from "@chakra-ui/react";
import { t } from "../../../app/i18n/t";
import { ticketStatusLook } from "./ticketModel";

export function TicketStatusBadge({ status, fontSize = "md" }: { status: unknown; fontSize?: string }) {
  const { label, palette } = ticketStatusLook(status);
  return (
    <Badge colorPalette={palette} bg={`${palette}.200`} fontWeight="semibold" whiteSpace="nowrap" fontSize={fontSize} px="3" py="1" data-testid="ticket-status">
      {t(label)}
    </Badge>
  );
}
