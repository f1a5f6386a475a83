import { mixed, object, string, type AnyObjectSchema } from "yup";
import { t } from "../../../../app/i18n/t";
import { DIVERGENCE_FIELD_KEYS, type ReasonOption } from "./InspectionDivergenceConverter";

export const DESCRIPTION_MIN = 12;
export const DESCRIPTION_MAX = 190;

const isReasonOption = (value: unknown): value is ReasonOption =>
  typeof value === "object" && value !== null && "value" in value && (value as ReasonOption).value !== undefined;

const needsDescription = (reason: unknown) => isReasonOption(reason) && reason.needsInputDescription === true;

function reasonField(required: boolean) {
  const field = mixed<ReasonOption>()
    .label(t("label:reason"))
    .nullable()
    .test("reason-option", t("validation:reasonRequired"), (value) => value === undefined || value === null || isReasonOption(value));
  return required ? field.required() : field.optional();
}

function descriptionField(reasonKey: string, minMessage?: string) {
  return string()
    .label(t("label:description"))
    .max(DESCRIPTION_MAX)
    .when(reasonKey, {
      is: needsDescription,
      then: (schema) => (minMessage ? schema.required(minMessage).min(DESCRIPTION_MIN, minMessage) : schema.required().min(DESCRIPTION_MIN)),
      otherwise: (schema) => schema.optional(),
    });
}

/** One kit: the reason is required; the description too, of 12 characters or more, when the reason asks for it. */
export function singleKitDivergenceSchema(): AnyObjectSchema {
  const reason = DIVERGENCE_FIELD_KEYS.reason();
  return object({ [reason]: reasonField(true), [DIVERGENCE_FIELD_KEYS.description()]: descriptionField(reason) });
}

/** Several kits: each reason may be left out here (the dialog then sends nothing); a description a reason asks for is required. */
export function severalKitsDivergenceSchema(kitIds: number[]): AnyObjectSchema {
  const minMessage = t("validation:cancellationReasonMin");
  const shape = Object.fromEntries(
    kitIds.flatMap((kitId) => {
      const reason = DIVERGENCE_FIELD_KEYS.reason(kitId);
      return [
        [reason, reasonField(false)],
        [DIVERGENCE_FIELD_KEYS.description(kitId), descriptionField(reason, minMessage)],
      ];
    }),
  );
  return object(shape);
}
