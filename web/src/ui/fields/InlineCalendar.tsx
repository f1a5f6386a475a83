import DatePicker from "react-datepicker";
import "react-datepicker/dist/react-datepicker.css";
import { currentDateLocale } from "../helpers/dates";

export interface InlineCalendarProps {
  selected?: Date | null;
  onChange: (date: Date | null) => void;
  minDate?: Date;
  maxDate?: Date;
}

/** A month calendar shown inline: weekday names in three capitals, month and year from lists. */
export default function InlineCalendar({ selected, onChange, minDate, maxDate }: InlineCalendarProps) {
  return (
    <DatePicker
      inline
      selected={selected ?? null}
      onChange={(date: Date | null) => onChange(date)}
      minDate={minDate}
      maxDate={maxDate}
      locale={currentDateLocale()}
      formatWeekDay={(name: string) => name.slice(0, 3).toUpperCase()}
      showMonthDropdown
      showYearDropdown
      dropdownMode="select"
      fixedHeight
    />
  );
}
