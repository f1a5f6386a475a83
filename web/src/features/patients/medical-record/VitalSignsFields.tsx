import { Flex, Heading } from "@chakra-ui/react";
import { t } from "../../../app/i18n/t";
import { MaskedField } from "../../../ui/fields/MaskedField";
import { DigitsField, TextField } from "../../../ui/form/TextField";

export const ARTERIAL_PRESSURE_MASK = "___/___";
export const ARTERIAL_PRESSURE_FORMAT = /^\d{3}\/\d{2,3}$/;

// None of the three is required, so none carries the red star.
const texts = (field: string) => ({
  required: false,
  label: t(`triage:vitalSignsFields.${field}.label`),
  placeholder: t(`triage:vitalSignsFields.${field}.placeholder`),
});

/** Pressure, SpO2 and HGT of the medical record. */
export function VitalSignsFields({ readOnly }: { readOnly?: boolean }) {
  return (
    <Flex direction="column" gap="2" data-testid="vital-signs">
      <Heading fontSize="xl">{t("triage:vitalSigns")}</Heading>
      <Flex gap="4" wrap={{ base: "wrap", xl: "nowrap" }}>
        <MaskedField
          name="arterialPressure"
          mask={ARTERIAL_PRESSURE_MASK}
          validateFormat={ARTERIAL_PRESSURE_FORMAT}
          validateErrorMessage={t("validation:arterialPressureFormat")}
          readOnly={readOnly}
          disabled={readOnly}
          {...texts("arterialPressure")}
        />
        <DigitsField name="spo2Percent" maxLength={3} readOnly={readOnly} disabled={readOnly} {...texts("spo2Percent")} />
        <TextField name="hgt" maxLength={10} readOnly={readOnly} disabled={readOnly} {...texts("hgt")} />
      </Flex>
    </Flex>
  );
}
