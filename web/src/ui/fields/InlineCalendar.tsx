import { Box } from "@chakra-ui/react";
import DatePicker from "react-datepicker";
import "react-datepicker/dist/react-datepicker.css";
import { currentDateLocale } from "../helpers/dates";
import { CalendarHeader } from "./CalendarHeader";

export interface InlineCalendarProps {
  selected?: Date | null;
  onChange: (date: Date | null) => void;
  minDate?: Date;
  maxDate?: Date;
}

// The library's cells are 27 px: here every day is 48 px, a finger's size with room between.
const TOUCH_SIZED = {
  "& .react-datepicker": { fontFamily: "inherit", fontSize: "xl", borderColor: "gray.300", borderRadius: "xl" },
  // The month and year choices lie over the whole calendar, not only over its header.
  "& .react-datepicker__header": { position: "static", bg: "gray.50", pt: "2" },
  "& .react-datepicker__day-name, & .react-datepicker__day": { width: "3rem", lineHeight: "3rem", margin: "0.125rem" },
  "& .react-datepicker__day-name": { lineHeight: "2rem", fontWeight: "semibold" },
  "& .react-datepicker__day": { borderRadius: "lg" },
};

/** A month calendar shown inline: weekday names in three capitals, month and year from finger-sized choices. */
export default function InlineCalendar({ selected, onChange, minDate, maxDate }: InlineCalendarProps) {
  return (
    <Box css={TOUCH_SIZED}>
      <DatePicker
        inline
        selected={selected ?? null}
        onChange={(date: Date | null) => onChange(date)}
        minDate={minDate}
        maxDate={maxDate}
        locale={currentDateLocale()}
        formatWeekDay={(name: string) => name.slice(0, 3).toUpperCase()}
        renderCustomHeader={(header) => <CalendarHeader {...header} minDate={minDate} maxDate={maxDate} />}
        fixedHeight
      />
    </Box>
  );
}
