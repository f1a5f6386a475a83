/** A finger's press area, in px: what a control drawn smaller than the kit's 40 px icons is pressed over. */
export const TOUCH_SIZE = 44;

/** Style of such a control: pressed over a TOUCH_SIZE square around its centre, drawn as it is. */
export const touchArea = {
  position: "relative",
  _before: {
    content: '""',
    position: "absolute",
    top: "50%",
    left: "50%",
    w: `${TOUCH_SIZE}px`,
    h: `${TOUCH_SIZE}px`,
    transform: "translate(-50%, -50%)",
  },
} as const;
