import { IconButton, type IconButtonProps } from "@chakra-ui/react";
import { ArrowLeft, X } from "lucide-react";
import { forwardRef } from "react";

type Responsive = number | string | Record<string, number | string>;

export interface KitIconButtonProps extends Omit<IconButtonProps, "aria-label"> {
  iconSize?: Responsive;
  "aria-label"?: string;
}

const DEFAULT_ICON_SIZE = { base: 10, lg: 14, xl: 10 };

/** A ghost button with an X; labelled "Close" for assistive technology. */
export const CloseIconButton = forwardRef<HTMLButtonElement, KitIconButtonProps>(function CloseIconButton(
  { iconSize = DEFAULT_ICON_SIZE, children, ...props },
  ref,
) {
  return (
    <IconButton ref={ref} variant="ghost" color="gray.900" bg="transparent" aria-label="Close" tabIndex={-1} w={iconSize} h={iconSize} {...props}>
      {children ?? <X strokeWidth={2} style={{ width: "100%", height: "100%" }} />}
    </IconButton>
  );
});

/** A plain button with a left arrow; labelled "Back" for assistive technology. */
export const BackIconButton = forwardRef<HTMLButtonElement, KitIconButtonProps>(function BackIconButton(
  { iconSize = DEFAULT_ICON_SIZE, children, ...props },
  ref,
) {
  return (
    <IconButton ref={ref} variant="plain" color="black" bg="transparent" aria-label="Back" tabIndex={-1} w={iconSize} h={iconSize} {...props}>
      {children ?? <ArrowLeft strokeWidth={2} style={{ width: "100%", height: "100%" }} />}
    </IconButton>
  );
});
