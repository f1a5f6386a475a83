import { useSuggestions } from "../../../api/helpdesk/hooks";
import { useSessionContext } from "../../../app/session/sessionContext";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { shownTickets } from "../tickets/ticketModel";
import { TicketList } from "../tickets/TicketList";
import { TicketListLayout, useTicketListPage, withTicketListContext } from "../tickets/TicketListLayout";
import { useRatingMap } from "./useRatingMap";

/** Everyone's suggestions, each rated by the signed-in user. */
export function SuggestionListScreen() {
  const { navigate } = useAppNavigation();
  const { authUser } = useSessionContext();
  const { query, tab, setTab } = useTicketListPage(useSuggestions);
  const { map, rate, isRating } = useRatingMap(query.data?.list, authUser?.user?.id, query.refetch);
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
        request={query}
        loading={query.isLoading || isRating}
        onSelect={(id) => navigate(`/support/suggestion-details?id=${id}`)}
        onLike={(id) => rate(id, "LIKE")}
        onDislike={(id) => rate(id, "DISLIKE")}
      />
    </TicketListLayout>
  );
}

export const SuggestionListScreenRoute = withTicketListContext(SuggestionListScreen);
