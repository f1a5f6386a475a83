import { useEffect, useState } from "react";
import { useSupportTickets } from "../../../api/helpdesk/hooks";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { shownTickets, type StatusTab } from "./ticketModel";
import { TicketList } from "./TicketList";
import { TicketListLayout, useTicketListStart } from "./TicketListLayout";

/** The user's helpdesk tickets. */
export function TicketListScreen() {
  useTicketListStart();
  const { skip, take, searchTerm, setTotalItems } = useFilterContext();
  const { navigate } = useAppNavigation();
  const [tab, setTab] = useState<StatusTab>("all");
  const query = useSupportTickets({ searchInput: { skip, take, ...(searchTerm ? { criteria: searchTerm } : {}) } });
  useEffect(() => {
    if (typeof query.data?.total === "number") setTotalItems(query.data.total);
  }, [query.data, setTotalItems]);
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
        loading={query.isLoading}
        onSelect={(id) => navigate(`/support/ticket-details?id=${id}`)}
      />
    </TicketListLayout>
  );
}

/** The list in its own list context, six a page until it sets its own. */
export function TicketListScreenRoute() {
  return (
    <FilterProvider initialItemsPerPage={6}>
      <TicketListScreen />
    </FilterProvider>
  );
}
