import { useState, type ReactNode } from "react";
import { FormField } from "../form/FormField";
import { useFormContext } from "../form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../form/setValueOptions";
import { Checkbox, type CheckboxProps } from "./Checkbox";

export interface CheckboxFieldProps extends Omit<CheckboxProps, "name" | "label"> {
  name: string;
  label?: ReactNode;
}

/** A large green check box bound to the form as a boolean. */
export function CheckboxField({ name, label, onCheckedChange, ...props }: CheckboxFieldProps) {
  const { form } = useFormContext();
  const [checked, setChecked] = useState(() => !!form.getValues(name));
  return (
    <FormField name={name} noStyle noLabel noRender noKeyboard>
      <Checkbox
        name={name}
        label={label}
        checked={checked}
        onCheckedChange={(details) => {
          const value = details.checked === true;
          setChecked(value);
          form.setValue(name, value, DEFAULT_SET_VALUE_OPTIONS);
          onCheckedChange?.(details);
        }}
        {...props}
      />
    </FormField>
  );
}
