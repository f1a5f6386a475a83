export type Rate = "LIKE" | "DISLIKE";
export type RatingMap = Record<number, Rate | undefined>;

/** What the list shows at once after a press: pressing the shown rate clears it. */
export function optimisticRate(current: Rate | undefined, pressed: Rate): Rate | undefined {
  return current === pressed ? undefined : pressed;
}
