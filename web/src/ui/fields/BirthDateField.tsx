import { Flex, Text } from "@chakra-ui/react";
import { format as formatWithPattern, isValid, parseISO } from "date-fns";
import { CalendarDays } from "lucide-react";
import { useCallback, useState, type ReactNode } from "react";
import { useController } from "react-hook-form";
import { currentDateLocale, DateFormatKey, parseBirthDate } from "../helpers/dates";
import { t } from "../../app/i18n/t";
import { FullScreenDialog } from "../dialogs/FullScreenDialog";
import { FieldFrame, splitFrameProps, useFieldError, type FieldFrameProps } from "../form/FormField";
import { useFormContext } from "../form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../form/setValueOptions";
import { AddonButton } from "./AddonButton";
import { DIGIT_REPLACEMENT } from "./maskedText";
import { useMaskedTyping } from "./useMaskedTyping";
import { LazyCalendar } from "./LazyCalendar";
import { KeyboardPanel } from "../keyboard/KeyboardPanel";
import { KeyboardLayout } from "../keyboard/layouts";
import { useInputKeyboard } from "../keyboard/useInputKeyboard";

export const BIRTH_DATE_MASK = "__/__/____";
const TYPED_PATTERN = "dd/MM/yyyy";

function isoDate(date: Date): string {
  return formatWithPattern(date, t(DateFormatKey.ISO_DATE));
}

/** A stored "yyyy-MM-dd" as a date, or nothing. */
export function readIsoDate(value: unknown): Date | undefined {
  if (typeof value !== "string" || value === "") return undefined;
  const date = parseISO(value);
  return isValid(date) ? date : undefined;
}

/**
 * The text shown for a stored date. Typed dates are read day first, so the shown text
 * keeps the day first too whenever the language's own pattern puts the month first;
 * leaving the field unchanged then keeps the stored date.
 */
export function shownBirthDate(value: unknown): string {
  const date = readIsoDate(value);
  if (!date) return "";
  const pattern = t(DateFormatKey.DATE);
  const safe = /^dd\W*MM\W*yyyy$/.test(pattern) ? pattern : TYPED_PATTERN;
  return formatWithPattern(date, safe, { locale: currentDateLocale() });
}

export interface BirthDateFieldProps extends FieldFrameProps {
  placeholder?: string;
  minDate?: Date;
  maxDate?: Date;
  onConfirm?: (value: string) => void;
  disabled?: boolean;
  icon?: ReactNode;
  addonColor?: string;
  /** Other props go to the frame and the input. */
  [prop: string]: unknown;
}

/** A birth date typed as eight digits or picked in a calendar; the form keeps "yyyy-MM-dd". */
export function BirthDateField({
  name,
  placeholder = t("common:selectDate"),
  minDate,
  maxDate,
  onConfirm,
  disabled = false,
  icon,
  addonColor = "blue.700",
  ...others
}: BirthDateFieldProps) {
  const { form } = useFormContext();
  const { field } = useController({ name, control: form.control, defaultValue: "" as never });
  const { inError, message } = useFieldError(name, others.shouldFocusError);
  const { frame, input } = splitFrameProps({ name, ...others }, inError, message);
  const [focused, setFocused] = useState(false);
  const [typed, setTyped] = useState("");
  const [calendarOpen, setCalendarOpen] = useState(false);
  const [picked, setPicked] = useState<Date | null>(null);
  const typing = useMaskedTyping({ mask: BIRTH_DATE_MASK, replacement: DIGIT_REPLACEMENT });
  const { ref: fieldRef } = field;
  const text = focused ? typed : shownBirthDate(field.value);
  // The digits pad types into the input as keys do: the mask and the reading below hold for it.
  const { keyboard, inputProps: keyboardProps, onEnter } = useInputKeyboard<HTMLInputElement>(KeyboardLayout.NUMBERS);
  const keyboardRef = keyboardProps.ref;
  const setInput = useCallback(
    (input: HTMLInputElement | null) => {
      fieldRef(input);
      keyboardRef.current = input;
      return typing(input);
    },
    [fieldRef, keyboardRef, typing],
  );

  const store = (date: Date | undefined) => {
    form.setValue(name, date ? isoDate(date) : "", DEFAULT_SET_VALUE_OPTIONS);
    setTyped(date ? shownBirthDate(isoDate(date)) : "");
  };
  const read = (typedText: string) => store(parseBirthDate(typedText));

  return (
    <>
      <FieldFrame {...frame}>
        <Flex w="full" align="stretch">
          <input
            {...input}
            name={name}
            value={text}
            disabled={disabled}
            inputMode="numeric"
            placeholder={placeholder.toUpperCase()}
            onFocus={() => {
              setTyped(shownBirthDate(field.value));
              setFocused(true);
            }}
            onChange={(event) => {
              const next = event.target.value;
              setTyped(next);
              if (next.replace(/\D/g, "").length === 8) read(next);
              else if (field.value !== "") form.setValue(name, "", DEFAULT_SET_VALUE_OPTIONS);
            }}
            onBlur={() => {
              read(typed);
              setFocused(false);
              field.onBlur();
            }}
            ref={setInput}
            onClick={disabled ? undefined : keyboardProps.onClick}
            aria-invalid={inError || undefined}
            className="kit-birth-date-input"
            style={{
              flex: 1,
              minWidth: 0,
              borderRadius: "1rem",
              border: "none",
              outline: "none",
              padding: "2rem 0.75rem",
              fontSize: "1.25rem",
              boxShadow: inError ? "0 0 0 2px var(--chakra-colors-red-500)" : "0 0 0 1px var(--chakra-colors-gray-400)",
            }}
          />
          {!disabled ? (
            <AddonButton
              label={t("placeholder:selectBirthDate")}
              color={addonColor}
              icon={icon ?? <CalendarDays style={{ width: "2.5rem", height: "2.5rem" }} />}
              onClick={() => {
                setPicked(readIsoDate(field.value) ?? null);
                setCalendarOpen(true);
              }}
            />
          ) : null}
        </Flex>
      </FieldFrame>
      <KeyboardPanel keyboard={keyboard} onEnter={onEnter} />
      <FullScreenDialog
        open={calendarOpen}
        confirmButtonLabel="confirm"
        closeButtonLabel="close"
        onClose={() => setCalendarOpen(false)}
        onConfirm={() => {
          if (picked) {
            store(picked);
            onConfirm?.(isoDate(picked));
          }
          setCalendarOpen(false);
        }}
      >
        <Text fontSize={{ base: "5xl", lg: "6xl", xl: "3xl" }} textAlign="center">
          {t("placeholder:selectBirthDate")}
        </Text>
        <LazyCalendar selected={picked} onChange={setPicked} minDate={minDate} maxDate={maxDate ?? new Date()} />
      </FullScreenDialog>
    </>
  );
}
