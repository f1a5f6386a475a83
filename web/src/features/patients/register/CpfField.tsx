import { Input } from "@chakra-ui/react";
import { FormField } from "../../../ui/form/FormField";
import { KeyboardLayout } from "../../../ui/keyboard/layouts";
import { formatCpf } from "../../../ui/patients/cpf";

const CPF_MAX_LENGTH = 14;

/** The CPF input: only digits are kept, and the mask grows as they are typed. */
export function CpfField({ name, label, placeholder, required }: { name: string; label?: string; placeholder?: string; required?: boolean }) {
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
    >
      <Input type="text" py={{ base: 8, md: 10, lg: 12, xl: 8 }} h="auto" />
    </FormField>
  );
}
