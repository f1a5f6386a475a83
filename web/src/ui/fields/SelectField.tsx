import type { Option } from "../form/options";
import { KitSelect } from "./selectParts";
import { useSelectBinding } from "./useSelectBinding";

export interface SelectFieldProps {
  name: string;
  label?: string;
  placeholder?: string;
  options: Option[];
  required?: boolean;
  multiple?: boolean;
  disabled?: boolean;
  shouldFocusError?: boolean;
  onChange?: (value: Option | Option[] | null) => void;
}

/** One choice (or several) among fixed options; the form keeps the chosen option. */
export function SelectField({ name, label, placeholder, options, required = true, multiple = false, disabled, shouldFocusError, onChange }: SelectFieldProps) {
  const binding = useSelectBinding(name, multiple, shouldFocusError);
  return (
    <KitSelect
      name={name}
      label={label ?? name}
      required={required}
      placeholder={placeholder}
      options={options}
      value={binding.value}
      multiple={multiple}
      disabled={disabled}
      inError={binding.inError}
      errorMessage={binding.message}
      onBlur={binding.onBlur}
      onChoose={(chosen) => {
        binding.choose(chosen);
        onChange?.(multiple ? chosen : (chosen[0] ?? null));
      }}
    />
  );
}
