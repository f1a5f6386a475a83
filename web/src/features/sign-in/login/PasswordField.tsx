import { FormField, type FieldFrameProps } from "../../../ui/form/FormField";
import { PasswordInput } from "./PasswordInput";

export interface PasswordFieldProps extends FieldFrameProps {
  placeholder?: string;
  disabled?: boolean;
  [prop: string]: unknown;
}

/** The password input in the form kit's field frame. */
export function PasswordField(props: PasswordFieldProps) {
  return (
    <FormField {...props}>
      <PasswordInput size="2xl" py={{ base: 8, md: 10, lg: 12, xl: 8 }} h="auto" />
    </FormField>
  );
}
