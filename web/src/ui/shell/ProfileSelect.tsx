import { Field, NativeSelect, Text } from "@chakra-ui/react";
import { useController } from "react-hook-form";
import { t } from "../../app/i18n/setup";
import { FieldLabel } from "../form/FieldLabel";
import { FIELD_INPUT_STYLE, useFieldError } from "../form/FormField";
import { useFormContext } from "../form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../form/setValueOptions";
import type { ProfileOption } from "./deviceSettings";

interface ProfileSelectProps {
  name: string;
  label: string;
  placeholder: string;
  options: ProfileOption[];
  disabled?: boolean;
  isLoading?: boolean;
  isError?: boolean;
}

/**
 * The kiosk profile choice of the device settings. The query-backed select of the kit had
 * not landed when this dialog was built; this is the smallest form of it the dialog needs
 * (one choice among loaded options, the option record stored).
 */
export function ProfileSelect({ name, label, placeholder, options, disabled, isLoading, isError }: ProfileSelectProps) {
  const { form } = useFormContext();
  const { field } = useController({ name, control: form.control });
  const { inError, message } = useFieldError(name);
  const chosen = field.value as ProfileOption | null | undefined;
  const locked = disabled || isLoading || isError;
  return (
    <Field.Root position="relative" mb="5" w="full" invalid={inError}>
      <FieldLabel label={label} required />
      <NativeSelect.Root disabled={locked} size="lg" data-testid="profile-select">
        <NativeSelect.Field
          {...FIELD_INPUT_STYLE}
          h="auto"
          aria-invalid={inError || undefined}
          value={chosen?.value !== undefined && chosen?.value !== null ? String(chosen.value) : ""}
          onChange={(event) => {
            const option = options.find((entry) => String(entry.value) === event.currentTarget.value) ?? null;
            form.setValue(name, option as never, DEFAULT_SET_VALUE_OPTIONS);
          }}
          onBlur={field.onBlur}
        >
          <option value="">{placeholder}</option>
          {options.map((option) => (
            <option key={String(option.value)} value={String(option.value)}>
              {option.label}
            </option>
          ))}
        </NativeSelect.Field>
        <NativeSelect.Indicator />
      </NativeSelect.Root>
      {isError ? (
        <Text color="red.500" mt="2">
          {t("error:fetchSelectionItems")}
        </Text>
      ) : null}
      {inError && message ? (
        <Field.ErrorText position="absolute" bottom="-1.4rem" ml="2" fontSize={{ base: "md", lg: "xl" }}>
          {message}
        </Field.ErrorText>
      ) : null}
    </Field.Root>
  );
}
