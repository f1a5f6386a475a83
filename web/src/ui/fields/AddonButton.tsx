import { IconButton } from "@chakra-ui/react";
import type { ReactNode } from "react";

export interface AddonButtonProps {
  icon: ReactNode;
  color?: string;
  label: string;
  onClick: () => void;
}

/** The coloured button at the end of a date input that opens its dialog. */
export function AddonButton({ icon, color = "blue.700", label, onClick }: AddonButtonProps) {
  return (
    <IconButton
      aria-label={label}
      tabIndex={-1}
      onClick={onClick}
      bg={color}
      borderColor={color}
      color="white"
      _hover={{ bg: "blue.800" }}
      w={{ base: 20, lg: 24, xl: 16 }}
      // As tall as the input: a percentage of the row's unset height left it at its icon's height.
      h="auto"
      alignSelf="stretch"
      ms="-10"
      borderRadius="2xl"
      // Positioned, so its stacking order lifts it over the input it overlaps: a tap on it opens the dialog.
      position="relative"
      zIndex={1}
      data-part="input-addon"
    >
      {icon}
    </IconButton>
  );
}
