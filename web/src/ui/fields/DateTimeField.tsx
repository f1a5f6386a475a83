import { Flex, Input } from "@chakra-ui/react";
import { format as formatWithPattern, isAfter, isBefore, isValid, parseISO, startOfDay } from "date-fns";
import { CalendarDays, Clock } from "lucide-react";
import { useEffect, useRef, useState, type ReactNode } from "react";
import { calendarDateOf, DateFormatKey, formatDateOnly, formatHourMinute, parseHourMinute } from "../helpers/dates";
import { t } from "../../app/i18n/t";
import { FullScreenDialog } from "../dialogs/FullScreenDialog";
import { FieldFrame, FIELD_INPUT_STYLE, splitFrameProps, useFieldError, type FieldFrameProps } from "../form/FormField";
import { useFormContext } from "../form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../form/setValueOptions";
import { TitleBlock } from "../titles/TitleBlock";
import { AddonButton } from "./AddonButton";
import { LazyCalendar } from "./LazyCalendar";
import { TimePicker, type HourMinute } from "./TimePicker";

export const DATE_TIME_PLACEHOLDER = "Selecione data e hora";

function readDate(value: unknown): Date | undefined {
  if (typeof value !== "string" || value === "") return undefined;
  const date = parseISO(calendarDateOf(value));
  return isValid(date) ? date : undefined;
}

function hasText(value: unknown): value is string {
  return typeof value === "string" && value !== "";
}

/** Whether a date lies within the bounds that are given (by day). */
export function isWithinBounds(date: Date, minDate?: Date, maxDate?: Date): boolean {
  if (minDate && isBefore(date, startOfDay(minDate))) return false;
  if (maxDate && isAfter(startOfDay(date), startOfDay(maxDate))) return false;
  return true;
}

export interface DateTimeFieldProps extends FieldFrameProps {
  fieldNameTime?: string;
  placeholder?: string;
  icon?: ReactNode;
  addonColor?: string;
  initialDate?: Date;
  minDate?: Date;
  maxDate?: Date;
  isTimeInput?: boolean;
  noTimeInput?: boolean;
  onConfirm?: () => void;
  disabled?: boolean;
  /** Other props go to the frame and the input. */
  [prop: string]: unknown;
}

/**
 * A date and a time of day kept in two form fields ("yyyy-MM-dd" and "HH:mm"), picked in
 * a full-screen dialog. Opening the dialog starts from the stored time, so confirming it
 * unchanged keeps that time.
 */
export function DateTimeField({
  name,
  fieldNameTime,
  placeholder = DATE_TIME_PLACEHOLDER,
  icon,
  addonColor = "blue.700",
  initialDate,
  minDate,
  maxDate,
  isTimeInput = false,
  noTimeInput = false,
  onConfirm,
  disabled = false,
  ...others
}: DateTimeFieldProps) {
  const { form } = useFormContext();
  const { inError, message } = useFieldError(name, others.shouldFocusError);
  const { frame, input } = splitFrameProps({ name, ...others }, inError, message);
  const dateValue = form.watch(name) as unknown;
  const timeValue = fieldNameTime ? (form.watch(fieldNameTime) as unknown) : undefined;
  const [open, setOpen] = useState(false);
  const [pendingDate, setPendingDate] = useState<Date | undefined>();
  const [pendingTime, setPendingTime] = useState<HourMinute>({ hours: 0, minutes: 0 });
  const [committedDate, setCommittedDate] = useState<Date | undefined>();

  const commit = (date: Date | undefined, time: HourMinute | undefined) => {
    if (date) form.setValue(name, formatWithPattern(date, "yyyy-MM-dd"), DEFAULT_SET_VALUE_OPTIONS);
    if (time && fieldNameTime) form.setValue(fieldNameTime, formatHourMinute(time.hours, time.minutes), DEFAULT_SET_VALUE_OPTIONS);
    setCommittedDate(date);
    onConfirm?.();
    setOpen(false);
  };

  const firstDisplay = useRef(true);
  useEffect(() => {
    if (!firstDisplay.current) return;
    firstDisplay.current = false;
    if (hasText(dateValue) && hasText(timeValue)) return;
    if (initialDate && isWithinBounds(initialDate, minDate, maxDate)) {
      commit(initialDate, { hours: initialDate.getHours(), minutes: initialDate.getMinutes() });
    }
  }, []); // eslint-disable-line react-hooks/exhaustive-deps

  const openDialog = () => {
    if (disabled) return;
    setPendingDate((pending) => pending ?? committedDate ?? readDate(dateValue));
    if (hasText(timeValue)) setPendingTime(parseHourMinute(timeValue));
    setOpen(true);
  };

  const shown = isTimeInput ? (hasText(timeValue) ? timeValue : "") : formatDateOnly(hasText(dateValue) ? dateValue : "", DateFormatKey.DATE);
  const showPicker = !noTimeInput && hasText(timeValue);

  return (
    <>
      <FieldFrame {...frame}>
        <Flex w="full" align="stretch">
          <Input
            {...FIELD_INPUT_STYLE}
            h="auto"
            {...input}
            readOnly
            name={name}
            value={shown}
            placeholder={placeholder}
            disabled={disabled}
            onClick={openDialog}
            data-testid={`date-time-${name}`}
          />
          {!disabled ? (
            <AddonButton
              label={isTimeInput ? t("common:selectHour") : t("common:selectDateAndHour")}
              color={addonColor}
              icon={
                isTimeInput ? <Clock style={{ width: "2.5rem", height: "2.5rem" }} /> : (icon ?? <CalendarDays style={{ width: "2.5rem", height: "2.5rem" }} />)
              }
              onClick={openDialog}
            />
          ) : null}
        </Flex>
      </FieldFrame>
      <FullScreenDialog open={open} confirmButtonLabel="save" onClose={() => setOpen(false)} onConfirm={() => commit(pendingDate, pendingTime)}>
        <TitleBlock title={isTimeInput ? t("common:selectHour") : t("common:selectDateAndHour")} icon={isTimeInput ? Clock : undefined} />
        {!isTimeInput ? (
          <LazyCalendar
            selected={pendingDate ?? committedDate ?? null}
            minDate={minDate}
            maxDate={maxDate}
            // The time stays what the picker beside it shows, whether it was set before or after the day.
            onChange={(date) => setPendingDate(date ?? undefined)}
          />
        ) : null}
        {showPicker ? <TimePicker initialTime={parseHourMinute(timeValue as string)} onChange={setPendingTime} /> : null}
      </FullScreenDialog>
    </>
  );
}
