import type { ButtonProps } from "@chakra-ui/react";
import { forwardRef } from "react";
import { ActionButton } from "./ActionButton";

// Outlines drawn on the page's white: `secondary` keeps the recipe's black text in a grey outline;
// `gray` is a grey outline with dark text, as its contrast colour (white) would hide the whole button.
const OUTLINE_ON_WHITE: Record<string, ButtonProps> = {
  secondary: { color: "black", borderColor: "gray.400" },
  gray: { color: "gray.800", borderColor: "gray.400" },
};

/** The outline twin of `ActionButton`; other palettes draw border and text in their contrast colour. */
export const OutlineButton = forwardRef<HTMLButtonElement, ButtonProps>(function OutlineButton({ colorPalette = "secondary", ...props }, ref) {
  const palette = String(colorPalette);
  const colours = OUTLINE_ON_WHITE[palette] ?? { color: `${palette}.contrast`, borderColor: `${palette}.contrast`, bg: "transparent" };
  return <ActionButton ref={ref} variant="outline" colorPalette={colorPalette} {...colours} {...props} />;
});
