import { Checkbox as KitCheckbox, type CheckboxRootProps } from "@chakra-ui/react";
import type { ReactNode } from "react";

export interface CheckboxProps extends Omit<CheckboxRootProps, "children"> {
  icon?: ReactNode;
  label?: ReactNode;
  /** Box size of the square (12, 8 on xl screens by default). */
  controlSize?: CheckboxRootProps["boxSize"];
  /** Further content after the label, inside the pressable area. */
  children?: ReactNode;
}

/** A large check box with its label beside it. */
export function Checkbox({ icon, label, controlSize = { base: 12, xl: 8 }, children, colorPalette = "green", size = "lg", ...props }: CheckboxProps) {
  return (
    <KitCheckbox.Root colorPalette={colorPalette} size={size} cursor="pointer" gap="4" {...props}>
      <KitCheckbox.HiddenInput />
      <KitCheckbox.Control boxSize={controlSize} flexShrink={0} borderRadius="md">
        {icon ?? <KitCheckbox.Indicator boxSize="70%" />}
      </KitCheckbox.Control>
      {label ? <KitCheckbox.Label fontSize={{ base: "2xl", lg: "3xl", xl: "xl" }}>{label}</KitCheckbox.Label> : null}
      {children}
    </KitCheckbox.Root>
  );
}
