import { lazy, Suspense } from "react";
import { LoadingSpinner } from "../LoadingSpinner";
import type { InlineCalendarProps } from "./InlineCalendar";

const InlineCalendar = lazy(() => import("./InlineCalendar"));

/** The calendar, loaded the first time a dialog shows it. */
export function LazyCalendar(props: InlineCalendarProps) {
  return (
    <Suspense fallback={<LoadingSpinner />}>
      <InlineCalendar {...props} />
    </Suspense>
  );
}
