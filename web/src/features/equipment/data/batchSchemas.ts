import { array, date, number, object, string } from "yup";
import { optionSchema, schemaWithLabels } from "../../../ui/form/schemaHelpers";
import type { Option } from "../../../ui/form/options";

const numberOrEmpty = () => number().transform((value, original) => (original === "" || original === null || Number.isNaN(value) ? undefined : value));

/** The batch number, the equipment and (for a routine test) the routine of a new batch. */
export const BATCH_LINK_SCHEMA = schemaWithLabels({
  batch: numberOrEmpty().required(),
  equipment: optionSchema.default(undefined).required(),
  testRoutine: object({ label: string(), value: number() }).default(undefined).nullable().optional(),
  materialIds: array(number()).optional(),
});

export interface BatchLinkValues {
  batch?: number | string;
  equipment?: Option | null;
  testRoutine?: Option | null;
  /** A display text outside the schema, filled from the chosen equipment. */
  sterilizationType?: string;
}

/** The outcome of a batch: test type and result, the observation and the receipt photos. */
export const BATCH_RESULT_SCHEMA = schemaWithLabels({
  reason: string().required(),
  testType: optionSchema.default(undefined).required(),
  testResult: optionSchema.default(undefined).required(),
  photos: array(string()).optional(),
});

export interface BatchResultValues {
  reason?: string;
  testType?: Option | null;
  testResult?: Option | null;
  photos?: string[];
}

/** Two-digit hours 00 to 23, a colon and two-digit minutes. */
export const HOUR_PATTERN = /^([01]\d|2[0-3]):([0-5]\d)$/;
// Fixed texts of the period form, the same in every language.
const INVALID_HOUR_MESSAGE = "Hora inválida. Use o formato HH:mm.";
const START_HOUR_REQUIRED = "Hora inicial é obrigatória";
const END_HOUR_REQUIRED = "Hora final é obrigatória";

export const BATCH_PERIOD_SCHEMA = schemaWithLabels({
  id: string().optional(),
  startDate: date().required(),
  startHour: string().required(START_HOUR_REQUIRED).matches(HOUR_PATTERN, INVALID_HOUR_MESSAGE),
  endDate: date().required(),
  endHour: string().required(END_HOUR_REQUIRED).matches(HOUR_PATTERN, INVALID_HOUR_MESSAGE),
});

export interface BatchPeriodValues {
  id?: number | string;
  startDate?: string;
  startHour?: string;
  endDate?: string;
  endHour?: string;
  [member: string]: unknown;
}
