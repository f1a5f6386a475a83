import { Checkbox, type CheckboxProps } from "../fields/Checkbox";

export interface CheckableCardProps extends Omit<CheckboxProps, "label"> {
  withBorder?: boolean;
}

/**
 * A row that is checked by a press anywhere on it: the large green check box and the content.
 * The screens that list these rows also read codes, and the scanner's keys are kept from any
 * input that holds the focus: a press checks the row and gives the focus back to the page.
 */
export function CheckableCard({ checked, withBorder, disabled, children, onCheckedChange, ...checkboxProps }: CheckableCardProps) {
  return (
    <Checkbox
      checked={checked}
      disabled={disabled}
      controlSize={{ base: 12, xl: 10 }}
      w="full"
      p="4"
      borderRadius="lg"
      alignItems="center"
      bg={checked ? "blue.100" : undefined}
      opacity={disabled ? 0.5 : undefined}
      borderWidth={withBorder ? "1px" : undefined}
      borderColor={withBorder ? "gray.200" : undefined}
      data-testid="checkable-card"
      {...checkboxProps}
      onCheckedChange={(details) => {
        const focused = document.activeElement;
        // The press that checked this row put the focus on its hidden input.
        if (focused instanceof HTMLInputElement && focused.type === "checkbox") focused.blur();
        onCheckedChange?.(details);
      }}
    >
      {children}
    </Checkbox>
  );
}
