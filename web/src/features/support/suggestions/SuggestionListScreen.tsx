import { useEffect, useState } from "react";
import { useSuggestions } from "../../../api/helpdesk/hooks";
import { useSessionContext } from "../../../app/session/sessionContext";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { shownTickets, type StatusTab } from "../tickets/ticketModel";
import { TicketList } from "../tickets/TicketList";
import { TicketListLayout, useTicketListStart } from "../tickets/TicketListLayout";
import { useRatingMap } from "./useRatingMap";

/** Everyone's suggestions, each rated by the signed-in user. */
export function SuggestionListScreen() {
  useTicketListStart();
  const { skip, take, searchTerm, setTotalItems } = useFilterContext();
  const { navigate } = useAppNavigation();
  const { authUser } = useSessionContext();
  const [tab, setTab] = useState<StatusTab>("all");
  const query = useSuggestions({ searchInput: { skip, take, ...(searchTerm ? { criteria: searchTerm } : {}) } });
  const { map, rate, isRating } = useRatingMap(query.data?.list, authUser?.user?.id, query.refetch);
  useEffect(() => {
    if (typeof query.data?.total === "number") setTotalItems(query.data.total);
  }, [query.data, setTotalItems]);
  const records = shownTickets(query.data?.list, tab).map((record) => ({ ...record, userRate: map[record.id] }));
  return (
    <TicketListLayout
      title="menu:support:suggestions:label"
      tab={tab}
      onTab={setTab}
      footerLabel="action:openNewSuggestion"
      onFooter={() => navigate("/support/new-suggestion")}
    >
      <TicketList
        records={records}
        kind="suggestion"
        loading={query.isLoading || isRating}
        onSelect={(id) => navigate(`/support/suggestion-details?id=${id}`)}
        onLike={(id) => rate(id, "LIKE")}
        onDislike={(id) => rate(id, "DISLIKE")}
      />
    </TicketListLayout>
  );
}

/** The list in its own list context, six a page until it sets its own. */
export function SuggestionListScreenRoute() {
  return (
    <FilterProvider initialItemsPerPage={6}>
      <SuggestionListScreen />
    </FilterProvider>
  );
}
