import { Box } from "@chakra-ui/react";
import type { Replacement } from "@react-input/mask";
import { useCallback, useEffect, useRef, useState, type FocusEvent } from "react";
import { t } from "../../app/i18n/t";
import { FormField, useFieldError, type FieldFrameProps } from "../form/FormField";
import { useFormContext } from "../form/formContext";
import { KeyboardLayout } from "../keyboard/layouts";
import { applyMask, DIGIT_REPLACEMENT } from "./maskedText";
import { useMaskedTyping } from "./useMaskedTyping";

const FORMAT_ERROR = "format";

export interface MaskedFieldProps extends FieldFrameProps {
  mask: string;
  replacement?: Replacement;
  placeholder?: string;
  validateFormat?: RegExp;
  validateErrorMessage?: string;
  disabled?: boolean;
  readOnly?: boolean;
  [prop: string]: unknown;
}

/** A masked input; the form keeps the text as shown, the mask's fixed characters included. */
export function MaskedField({
  name,
  mask,
  replacement = DIGIT_REPLACEMENT,
  placeholder,
  validateFormat,
  validateErrorMessage,
  labelProps,
  disabled,
  readOnly,
  ...frameProps
}: MaskedFieldProps) {
  const { form } = useFormContext();
  const { inError } = useFieldError(name);
  const inputId = `masked.${name}`;
  const digitsOnly = Object.values(replacement).every((pattern) => pattern.source === "\\d");
  const formText = (form.watch(name) as string | undefined | null) ?? "";
  const [initialText] = useState(formText);
  const inputRef = useRef<HTMLInputElement>(null);
  const typing = useMaskedTyping({ mask, replacement });
  const setInput = useCallback(
    (input: HTMLInputElement | null) => {
      inputRef.current = input;
      return typing(input);
    },
    [typing],
  );
  // The input keeps its own text as it is typed, and takes the form's whenever the form changes it
  // (a cancelled edit put back, a draft restored).
  useEffect(() => {
    const input = inputRef.current;
    if (input && input.value !== formText) input.value = applyMask(formText, mask, replacement);
  }, [formText, mask, replacement]);

  const checkFormat = (event: FocusEvent<HTMLInputElement>) => {
    const text = event.target.value;
    if (!validateFormat) return;
    if (text !== "" && !validateFormat.test(text)) {
      form.setError(name, { type: FORMAT_ERROR, message: validateErrorMessage ?? t("validation:invalidFormat") });
    } else if (form.getFieldState(name).error?.type === FORMAT_ERROR) {
      form.clearErrors(name);
    }
  };

  return (
    <FormField
      name={name}
      noStyle
      labelProps={{ htmlFor: inputId, ...labelProps }}
      keyboardLayout={digitsOnly ? KeyboardLayout.NUMBERS : undefined}
      {...frameProps}
    >
      <Box
        as="label"
        display="block"
        w="full"
        borderRadius="2xl"
        px="3"
        py={{ base: "1.25rem", md: "1.75rem", lg: "2.1rem", xl: "1.125rem" }}
        fontSize={{ base: "2xl", lg: "3xl", xl: "xl" }}
        opacity={disabled ? 0.5 : 1}
        cursor={disabled ? "not-allowed" : undefined}
        boxShadow={inError ? "0 0 0 2px var(--chakra-colors-red-500)" : "0 0 0 1px var(--chakra-colors-gray-400)"}
        _focusWithin={{ boxShadow: `0 0 0 2px var(--chakra-colors-${inError ? "red-500" : "primary-100"})` }}
      >
        <input
          id={inputId}
          name={name}
          placeholder={placeholder}
          disabled={disabled}
          readOnly={readOnly}
          ref={setInput}
          defaultValue={initialText}
          onBlur={checkFormat}
          inputMode={digitsOnly ? "numeric" : undefined}
          style={{ width: "100%", border: "none", outline: "none", background: "transparent" }}
        />
      </Box>
    </FormField>
  );
}
