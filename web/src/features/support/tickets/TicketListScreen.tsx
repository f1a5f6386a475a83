import { useSupportTickets } from "../../../api/helpdesk/hooks";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { shownTickets } from "./ticketModel";
import { TicketList } from "./TicketList";
import { TicketListLayout, useTicketListPage, withTicketListContext } from "./TicketListLayout";

/** The user's helpdesk tickets. */
export function TicketListScreen() {
  const { navigate } = useAppNavigation();
  const { query, tab, setTab } = useTicketListPage(useSupportTickets);
  return (
    <TicketListLayout
      title="menu:support:tickets:label"
      tab={tab}
      onTab={setTab}
      footerLabel="action:openNewTicket"
      onFooter={() => navigate("/support/new-ticket")}
    >
      <TicketList
        records={shownTickets(query.data?.list, tab)}
        kind="ticket"
        request={query}
        loading={query.isLoading}
        onSelect={(id) => navigate(`/support/ticket-details?id=${id}`)}
      />
    </TicketListLayout>
  );
}

export const TicketListScreenRoute = withTicketListContext(TicketListScreen);
