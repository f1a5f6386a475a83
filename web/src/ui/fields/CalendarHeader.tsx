import { Button, Flex, IconButton } from "@chakra-ui/react";
import { format } from "date-fns";
import { ChevronDown, ChevronLeft, ChevronRight } from "lucide-react";
import { useState } from "react";
import type { ReactDatePickerCustomHeaderProps } from "react-datepicker";
import { t } from "../../app/i18n/t";
import { currentDateLocale } from "../helpers/dates";
import { CalendarChoiceGrid } from "./CalendarChoiceGrid";
import { calendarYears, monthOutOfBounds } from "./calendarChoices";

export interface CalendarHeaderProps extends ReactDatePickerCustomHeaderProps {
  minDate?: Date;
  maxDate?: Date;
}

const monthName = (month: number) => format(new Date(2000, month, 1), "LLLL", { locale: currentDateLocale() });
const ARROW = { w: "12", h: "12", variant: "ghost", color: "gray.900", tabIndex: -1 } as const;
const CHOOSER = { h: "12", px: "4", variant: "outline", fontSize: "xl", textTransform: "capitalize", tabIndex: -1 } as const;

/**
 * The month shown, between the arrows that step it; its month and its year each open a grid of
 * finger-sized choices over the calendar (a native drop-down's rows are too small to hit).
 */
export function CalendarHeader({
  date,
  changeMonth,
  changeYear,
  decreaseMonth,
  increaseMonth,
  prevMonthButtonDisabled,
  nextMonthButtonDisabled,
  minDate,
  maxDate,
}: CalendarHeaderProps) {
  const [chooser, setChooser] = useState<"month" | "year" | null>(null);
  const year = date.getFullYear();
  const month = date.getMonth();
  const months = Array.from({ length: 12 }, (_, value) => ({ value, caption: monthName(value), disabled: monthOutOfBounds(year, value, minDate, maxDate) }));
  const years = calendarYears(minDate, maxDate).map((value) => ({ value, caption: String(value) }));
  const grid =
    chooser === "month"
      ? { choices: months, chosen: month, columns: 3, choose: changeMonth, label: t("label:month") }
      : chooser === "year"
        ? { choices: years, chosen: year, columns: 4, choose: changeYear, label: t("label:year") }
        : null;
  return (
    <Flex align="center" justify="space-between" gap="2" px="2" pb="2">
      <IconButton aria-label={t("common:previous")} disabled={prevMonthButtonDisabled} onClick={decreaseMonth} {...ARROW}>
        <ChevronLeft style={{ width: "2rem", height: "2rem" }} />
      </IconButton>
      <Flex gap="2">
        <Button onClick={() => setChooser("month")} data-testid="calendar-month" {...CHOOSER}>
          {monthName(month)} <ChevronDown />
        </Button>
        <Button onClick={() => setChooser("year")} data-testid="calendar-year" {...CHOOSER}>
          {year} <ChevronDown />
        </Button>
      </Flex>
      <IconButton aria-label={t("common:next")} disabled={nextMonthButtonDisabled} onClick={increaseMonth} {...ARROW}>
        <ChevronRight style={{ width: "2rem", height: "2rem" }} />
      </IconButton>
      {grid ? (
        <CalendarChoiceGrid
          key={chooser}
          choices={grid.choices}
          chosen={grid.chosen}
          columns={grid.columns}
          label={grid.label}
          onChoose={(value) => {
            grid.choose(value);
            setChooser(null);
          }}
          data-testid={`calendar-${chooser}s`}
        />
      ) : null}
    </Flex>
  );
}
