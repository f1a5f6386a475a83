import { useCallback, useEffect, useState } from "react";
import { gqlRequest } from "../../../api/client";
import { GET_RATE_SUGGESTION_BY_USER } from "../../../api/helpdesk/documents";
import { useCreateRateSuggestion } from "../../../api/helpdesk/hooks";
import type { HelpdeskTicket, SuggestionRating } from "../../../api/helpdesk/types";
import { optimisticRate, type Rate, type RatingMap } from "./ratingRules";

/** The signed-in user's rating of each listed suggestion, looked up after every load. */
export function useRatingMap(list: HelpdeskTicket[] | undefined, userId: number | undefined, refetch: () => unknown) {
  const [map, setMap] = useState<RatingMap>({});
  const createRate = useCreateRateSuggestion();

  useEffect(() => {
    if (!list || !userId) return;
    let current = true;
    const ids = list.map((row) => row.id).filter((id) => id !== undefined && id !== null);
    // The bare request: no kiosk name is added and the answer is read from the whole data.
    void Promise.all(
      ids.map((suggestionId) =>
        gqlRequest<{ rateSuggestionByUser?: SuggestionRating | null }>(GET_RATE_SUGGESTION_BY_USER, { userId, suggestionId })
          .then((data) => [suggestionId, data?.rateSuggestionByUser?.rate ?? undefined] as const)
          .catch(() => [suggestionId, undefined] as const),
      ),
    ).then((answers) => {
      if (current) setMap(Object.fromEntries(answers) as RatingMap);
    });
    return () => {
      current = false;
    };
  }, [list, userId]);

  const rate = useCallback(
    (suggestionId: number, pressed: Rate) => {
      if (!userId) return;
      const previous = map[suggestionId];
      setMap((shown) => ({ ...shown, [suggestionId]: optimisticRate(previous, pressed) }));
      createRate.mutate(
        { input: { userId, suggestionId, rate: pressed } },
        {
          onSuccess: () => void refetch(),
          onError: () => setMap((shown) => ({ ...shown, [suggestionId]: previous })),
        },
      );
    },
    [userId, map, createRate, refetch],
  );

  return { map, rate, isRating: createRate.isPending };
}
