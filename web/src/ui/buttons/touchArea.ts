/** A finger's press area, in px: what a control drawn smaller than the kit's 40 px icons is pressed over. */
export const TOUCH_SIZE = 44;

/** Style of a control pressed over a `size` px square around its centre, drawn as it is. */
export function pressArea(size: number) {
  return {
    position: "relative",
    _before: {
      content: '""',
      position: "absolute",
      top: "50%",
      left: "50%",
      w: `${size}px`,
      h: `${size}px`,
      transform: "translate(-50%, -50%)",
    },
  } as const;
}

/** Style of a control drawn smaller than the kit's icons: pressed over a TOUCH_SIZE square around its centre. */
export const touchArea = pressArea(TOUCH_SIZE);
