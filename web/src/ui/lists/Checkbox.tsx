import { Checkbox as KitCheckbox, type CheckboxRootProps } from "@chakra-ui/react";
import type { ReactNode } from "react";

export interface CheckboxProps extends Omit<CheckboxRootProps, "children"> {
  label?: ReactNode;
  icon?: ReactNode;
  boxSize?: number | string | Record<string, number | string>;
}

/** The large check box of lists and checkable rows. */
export function Checkbox({ label, icon, colorPalette = "green", disabled, boxSize = 12, ...props }: CheckboxProps) {
  return (
    <KitCheckbox.Root
      colorPalette={colorPalette}
      disabled={disabled}
      cursor={disabled ? "not-allowed" : "pointer"}
      pointerEvents={disabled ? "none" : undefined}
      gap="4"
      {...props}
    >
      <KitCheckbox.HiddenInput />
      <KitCheckbox.Control boxSize={boxSize} borderRadius="lg" borderWidth="2px" borderColor="gray.400" _checked={{ borderColor: "colorPalette.500" }}>
        {icon ?? <KitCheckbox.Indicator boxSize="70%" />}
      </KitCheckbox.Control>
      {label ? <KitCheckbox.Label fontSize={{ base: "3xl", xl: "xl" }}>{label}</KitCheckbox.Label> : null}
    </KitCheckbox.Root>
  );
}
