import { useController } from "react-hook-form";
import { DEFAULT_SET_VALUE_OPTIONS } from "../form/setValueOptions";
import { useFieldError } from "../form/FormField";
import { useFormContext } from "../form/formContext";
import type { Option } from "../form/options";
import { selectedValues } from "./selectParts";

/** Binds a kit select to the form: the kept option(s), dirty and validated on every choice. */
export function useSelectBinding(name: string, multiple: boolean, shouldFocusError = true) {
  const { form } = useFormContext();
  const { field } = useController({ name, control: form.control });
  const { message, inError } = useFieldError(name, shouldFocusError);
  const choose = (chosen: Option[]) => {
    const value = multiple ? chosen : (chosen[0] ?? null);
    form.setValue(name, value, DEFAULT_SET_VALUE_OPTIONS);
  };
  return { formValue: field.value as unknown, value: selectedValues(field.value), choose, onBlur: field.onBlur, message, inError, form };
}
