import type { ButtonProps } from "@chakra-ui/react";
import { forwardRef } from "react";
import { ActionButton } from "./ActionButton";

/** The outline twin of `ActionButton`; other palettes draw border and text in their contrast colour. */
export const OutlineButton = forwardRef<HTMLButtonElement, ButtonProps>(function OutlineButton({ colorPalette = "secondary", ...props }, ref) {
  const palette = String(colorPalette);
  const colours =
    palette === "secondary"
      ? { color: "black", borderColor: "gray.400" }
      : { color: `${palette}.contrast`, borderColor: `${palette}.contrast`, bg: "transparent" };
  return <ActionButton ref={ref} variant="outline" colorPalette={colorPalette} {...colours} {...props} />;
});
