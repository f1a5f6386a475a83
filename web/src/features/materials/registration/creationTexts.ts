import { t } from "../../../app/i18n/t";

/** The success texts after a registration's create request, for "item" or "kit". */
export function creationTexts(entity: "item" | "kit") {
  return {
    title: t("success:entityCreated:title", { entity }),
    message: t("success:entityCreated:message", { entity }),
  };
}
