import { Input } from "@chakra-ui/react";
import type { ChangeEvent } from "react";
import { useFormContext } from "../../../ui/form/formContext";
import { FormField } from "../../../ui/form/FormField";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { KeyboardLayout } from "../../../ui/keyboard/layouts";
import { formatCpf } from "../../../ui/patients/cpf";

const CPF_MAX_LENGTH = 14;

/** The CPF input: only digits are kept, and the mask grows as they are typed. */
export function CpfField({ name, label, placeholder, required }: { name: string; label?: string; placeholder?: string; required?: boolean }) {
  const { form } = useFormContext();
  return (
    <FormField
      name={name}
      label={label}
      required={required}
      keyboardLayout={KeyboardLayout.NUMBERS}
      handleValue={formatCpf}
      placeholder={placeholder}
      maxLength={CPF_MAX_LENGTH}
      inputMode="numeric"
      onChange={(event: ChangeEvent<HTMLInputElement>) => form.setValue(name, formatCpf(event.target.value), DEFAULT_SET_VALUE_OPTIONS)}
    >
      <Input type="text" py={{ base: 8, md: 10, lg: 12, xl: 8 }} h="auto" />
    </FormField>
  );
}
