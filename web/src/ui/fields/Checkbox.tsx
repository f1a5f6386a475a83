import { Checkbox as KitCheckbox, type CheckboxRootProps } from "@chakra-ui/react";
import type { ReactNode } from "react";

export interface CheckboxProps extends Omit<CheckboxRootProps, "children"> {
  icon?: ReactNode;
  label?: ReactNode;
}

/** A large check box with its label beside it. */
export function Checkbox({ icon, label, colorPalette = "green", size = "lg", ...props }: CheckboxProps) {
  return (
    <KitCheckbox.Root colorPalette={colorPalette} size={size} cursor="pointer" gap="4" {...props}>
      <KitCheckbox.HiddenInput />
      <KitCheckbox.Control boxSize={{ base: 12, xl: 8 }} borderRadius="md">
        {icon ?? <KitCheckbox.Indicator boxSize="70%" />}
      </KitCheckbox.Control>
      {label ? <KitCheckbox.Label fontSize={{ base: "2xl", lg: "3xl", xl: "xl" }}>{label}</KitCheckbox.Label> : null}
    </KitCheckbox.Root>
  );
}
