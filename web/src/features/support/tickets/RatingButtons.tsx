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

/** One rating button: its emoji and count, solid in its colour when it is the user's rating. */
function RatingButton({
  emoji,
  count,
  active,
  palette,
  testId,
  round,
  loading,
  onPress,
}: {
  emoji: string;
  count?: number | null;
  active: boolean;
  palette: string;
  testId: string;
  round?: boolean;
  loading?: boolean;
  onPress: () => void;
}) {
  return (
    <Button
      {...(round ? { rounded: "full" } : { flex: "1", minW: "50%" })}
      variant={active ? "solid" : "outline"}
      colorPalette={active ? palette : "gray"}
      loading={loading}
      onClick={pressed(onPress)}
      data-testid={testId}
      data-active={active}
    >
      {`${emoji} ${count ?? 0}`}
    </Button>
  );
}

/** Like and dislike with the back-end's counts; the user's own rating is drawn solid. */
export function RatingButtons({ likes, dislikes, userRate, onLike, onDislike, round, loading }: RatingButtonsProps) {
  return (
    <Flex gap="2" w={round ? undefined : "full"} data-testid="rating-buttons">
      <RatingButton
        emoji="👍"
        count={likes}
        active={userRate === "LIKE"}
        palette="green"
        testId="like-button"
        round={round}
        loading={loading}
        onPress={onLike}
      />
      <RatingButton
        emoji="👎"
        count={dislikes}
        active={userRate === "DISLIKE"}
        palette="red"
        testId="dislike-button"
        round={round}
        loading={loading}
        onPress={onDislike}
      />
    </Flex>
  );
}
