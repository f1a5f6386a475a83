import { Button, Flex } from "@chakra-ui/react";
import type { MouseEvent } from "react";
import type { SuggestionRateEnum } from "../../../api/enums";

export interface RatingButtonsProps {
  likes?: number | null;
  dislikes?: number | null;
  userRate?: SuggestionRateEnum | "LIKE" | "DISLIKE" | null;
  onLike: () => void;
  onDislike: () => void;
  round?: boolean;
  loading?: boolean;
}

const pressed = (action: () => void) => (event: MouseEvent) => {
  // A rating press never opens the suggestion beneath it.
  event.stopPropagation();
  action();
};

/** Like and dislike with the back-end's counts; the user's own rating is drawn solid. */
export function RatingButtons({ likes, dislikes, userRate, onLike, onDislike, round, loading }: RatingButtonsProps) {
  const liked = userRate === "LIKE";
  const disliked = userRate === "DISLIKE";
  const shape = round ? { rounded: "full" } : { flex: "1", minW: "50%" };
  return (
    <Flex gap="2" w={round ? undefined : "full"} data-testid="rating-buttons">
      <Button
        {...shape}
        variant={liked ? "solid" : "outline"}
        colorPalette={liked ? "green" : "gray"}
        loading={loading}
        onClick={pressed(onLike)}
        data-testid="like-button"
        data-active={liked}
      >
        {`👍 ${likes ?? 0}`}
      </Button>
      <Button
        {...shape}
        variant={disliked ? "solid" : "outline"}
        colorPalette={disliked ? "red" : "gray"}
        loading={loading}
        onClick={pressed(onDislike)}
        data-testid="dislike-button"
        data-active={disliked}
      >
        {`👎 ${dislikes ?? 0}`}
      </Button>
    </Flex>
  );
}
