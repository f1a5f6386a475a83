import { object, string } from "yup";
import { t } from "../../../app/i18n/t";

export const CANCELLATION_REASON_MIN = 12;
export const CANCELLATION_REASON_MAX = 500;

export const CANCEL_SURGERY_SCHEMA = object({
  cancellationReason: string()
    .required(() => t("validation:cancellationReasonRequired"))
    .min(CANCELLATION_REASON_MIN, () => t("validation:cancellationReasonMin")),
});

export interface CancelSurgeryValues {
  cancellationReason: string;
}
