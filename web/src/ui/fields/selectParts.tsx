import { Field, Select, Spinner, Text, createListCollection, type ListCollection } from "@chakra-ui/react";
import { ChevronDown } from "lucide-react";
import { useMemo, type ReactNode } from "react";
import type { Option } from "../form/options";
import { FieldErrorLine } from "../form/FieldErrorLine";
import { FieldLabel } from "../form/FieldLabel";

export const MAX_LISTED_LABELS = 3;
/** Shown after the count of chosen options; the same in every language. */
export const SELECTED_COUNT_SUFFIX = "SELECIONADOS";

/** What the trigger shows: the placeholder, one label, up to three labels, or a count. */
export function selectedText(selected: Option[], placeholder = ""): string {
  if (selected.length === 0) return placeholder;
  if (selected.length > MAX_LISTED_LABELS) return `${selected.length} ${SELECTED_COUNT_SUFFIX}`;
  return selected.map((option) => option.label).join(", ");
}

/** The kept options the form value names, by `value` or else `id`. */
export function selectedValues(formValue: unknown): string[] {
  const list = Array.isArray(formValue) ? formValue : formValue ? [formValue] : [];
  return list
    .map((entry) => {
      if (entry && typeof entry === "object") {
        const record = entry as { value?: unknown; id?: unknown };
        return record.value ?? record.id;
      }
      return entry;
    })
    .filter((value) => value !== undefined && value !== null && value !== "")
    .map(String);
}

export function useOptionCollection(options: Option[]): ListCollection<Option> {
  return useMemo(
    () => createListCollection<Option>({ items: options, itemToString: (item) => item.label, itemToValue: (item) => String(item.value) }),
    [options],
  );
}

export interface KitSelectProps {
  name: string;
  label: string;
  required?: boolean;
  placeholder?: string;
  options: Option[];
  value: string[];
  multiple?: boolean;
  disabled?: boolean;
  loading?: boolean;
  failureText?: string;
  inError?: boolean;
  errorMessage?: string;
  onChoose: (chosen: Option[]) => void;
  onBlur?: () => void;
  footer?: ReactNode;
}

/** Label row, trigger and list of the kit's selects (the list is rendered inside the field). */
export function KitSelect({
  name,
  label,
  required,
  placeholder,
  options,
  value,
  multiple,
  disabled,
  loading,
  failureText,
  inError,
  errorMessage,
  onChoose,
  onBlur,
}: KitSelectProps) {
  const collection = useOptionCollection(options);
  const chosen = options.filter((option) => value.includes(String(option.value)));
  return (
    // No minimum width: a long choice is cut in its own grid column instead of widening it.
    <Field.Root position="relative" mb="5" w="full" minW="0" invalid={inError}>
      <Select.Root
        collection={collection}
        name={name}
        multiple={multiple}
        disabled={disabled || loading || !!failureText}
        value={value}
        closeOnSelect={!multiple}
        positioning={{ sameWidth: true }}
        onValueChange={(details) => onChoose(details.items as Option[])}
        onInteractOutside={onBlur}
        w="full"
      >
        <Select.Label asChild>
          <FieldLabel label={label} required={required} m="2" />
        </Select.Label>
        <Select.Control>
          <Select.Trigger
            borderRadius="2xl"
            h={{ base: 16, lg: 24, xl: 16 }}
            borderWidth={inError ? "2px" : "1px"}
            borderColor={inError ? "red.500" : "gray.400"}
            fontSize={{ base: "2xl", lg: "3xl", xl: "xl" }}
            // Room for the chevron, so a long value's ellipsis ends before it.
            pe="12"
            data-testid={`select-trigger-${name}`}
          >
            {loading ? (
              <Spinner size="sm" />
            ) : failureText ? (
              <Text color="red.500">{failureText}</Text>
            ) : (
              // The trigger's line height equals its type size, which clips the marks over capitals.
              <Text textTransform="uppercase" truncate lineHeight="1.5" data-testid={`select-value-${name}`}>
                {selectedText(chosen, placeholder)}
              </Text>
            )}
          </Select.Trigger>
          <Select.IndicatorGroup>
            <Select.Indicator color="gray.400">
              <ChevronDown style={{ width: "2rem", height: "2rem" }} />
            </Select.Indicator>
          </Select.IndicatorGroup>
        </Select.Control>
        <Select.Positioner zIndex={1400}>
          <Select.Content>
            {collection.items.map((option) => (
              <Select.Item key={String(option.value)} item={option} py={{ base: 5, xl: 3 }} lineHeight="1">
                <Text textTransform="uppercase" fontSize={{ base: "2xl", lg: "3xl", xl: "lg" }}>
                  {option.label}
                </Text>
                <Select.ItemIndicator />
              </Select.Item>
            ))}
          </Select.Content>
        </Select.Positioner>
      </Select.Root>
      {inError && errorMessage ? <FieldErrorLine>{errorMessage}</FieldErrorLine> : null}
    </Field.Root>
  );
}
