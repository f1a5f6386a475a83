import type { Surgery } from "../../api/fragments/patients";
import { capitalize } from "../../app/i18n/letterCase";
import { t } from "../../app/i18n/t";
import { toCamelCase } from "../helpers/text";

type NamedOption = string | Pick<Surgery, "surgeryType" | "surgeryTypeObservation"> | null | undefined;

/** The "Other" surgery type is known only by its name, the "common:other" text of the current language. */
export function isOtherOptionSelected(option: NamedOption): boolean {
  const name = typeof option === "string" ? option : option?.surgeryType?.name;
  return !!name && name === t("common:other");
}

export function getSurgeryTypeName(surgery: Pick<Surgery, "surgeryType" | "surgeryTypeObservation"> | null | undefined): string {
  if (!surgery?.surgeryType) return "";
  if (isOtherOptionSelected(surgery) && surgery.surgeryTypeObservation) {
    return `${capitalize(t("common:other"))} - ${capitalize(surgery.surgeryTypeObservation)}`;
  }
  return surgery.surgeryType.name ?? "";
}

export interface SurgeryTypeObservation {
  label: string;
  placeholder: string;
  value: string | null;
}

/** Label, placeholder and value of a surgery type's free text (the lens for ordinary types). */
export function getSurgeryTypeObservation(option: NamedOption): SurgeryTypeObservation {
  if (isOtherOptionSelected(option)) return { label: t("surgery:surgeryType"), placeholder: t("common:other"), value: null };
  const value = option && typeof option !== "string" ? (option.surgeryTypeObservation ?? null) : null;
  return { label: t("surgery:lio"), placeholder: t("surgery:lensInfo"), value };
}

/** "Ambos os olhos" and the like; an empty text without an eye side. */
export function eyeSideText(eye: string | null | undefined): string {
  return eye ? t(`surgery:eyeSideFull:${toCamelCase(eye)}`) : "";
}
