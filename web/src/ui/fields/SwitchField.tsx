import { Field, Flex, Switch } from "@chakra-ui/react";
import type { ReactNode } from "react";
import { useController } from "react-hook-form";
import { FieldErrorLine } from "../form/FieldErrorLine";
import { errorText } from "../form/FormField";
import { fieldLabelText } from "../form/FieldLabel";
import { useFormContext } from "../form/formContext";
import { SwitchTrack } from "./SwitchTrack";

export interface SwitchFieldProps {
  name: string;
  label?: string;
  checked?: boolean;
  onCheckedChange?: (checked: boolean) => void;
  children?: ReactNode;
}

/**
 * A switch bound to the form (off by default) whose children show while it is on. With
 * `checked` it shows that value and leaves the form to the screen. It always shows its error.
 */
export function SwitchField({ name, label, checked, onCheckedChange, children }: SwitchFieldProps) {
  const { form } = useFormContext();
  const { field, fieldState } = useController({ name, control: form.control, defaultValue: false as never });
  const isOn = checked ?? !!field.value;
  const message = errorText(fieldState.error);
  return (
    <Field.Root position="relative" mb="5" w="full" invalid={!!fieldState.error}>
      <Flex direction="column" w="full">
        <Switch.Root
          name={name}
          checked={isOn}
          onCheckedChange={(details) => {
            if (checked === undefined) field.onChange(details.checked);
            onCheckedChange?.(details.checked);
          }}
          gap="12px"
        >
          <Switch.HiddenInput onBlur={field.onBlur} />
          <SwitchTrack />
          {label ? (
            <Switch.Label fontSize={{ base: "2xl", lg: "3xl", xl: "xl" }} fontWeight="normal">
              {fieldLabelText(label)}
            </Switch.Label>
          ) : null}
        </Switch.Root>
        {isOn ? (
          <Flex w="full" direction="column">
            {children}
          </Flex>
        ) : null}
      </Flex>
      {message ? <FieldErrorLine>{message}</FieldErrorLine> : null}
    </Field.Root>
  );
}
