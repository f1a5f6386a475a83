import { Flex, Heading, Text } from "@chakra-ui/react";
import { t } from "../../../app/i18n/t";
import { MaskedField } from "../../../ui/fields/MaskedField";
import { FormProvider } from "../../../ui/form/FormProvider";
import { DigitsField, TextAreaField } from "../../../ui/form/TextField";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { ARTERIAL_PRESSURE_FORMAT, ARTERIAL_PRESSURE_MASK } from "../medical-record/VitalSignsFields";
import { DISCHARGE_DEFAULTS, DISCHARGE_FORM_ID, DISCHARGE_SCHEMA, type DischargeFormValues } from "./dischargeSchema";

/** The vital signs at discharge; the host submits it with a button bound to its form id. */
export function DischargeForm({
  onSubmit,
  summaryData,
  values,
}: {
  onSubmit: (values: DischargeFormValues) => void;
  summaryData: PatientSurgerySummary;
  values?: DischargeFormValues;
}) {
  const initial = summaryData.medicalRecord;
  return (
    <FormProvider<DischargeFormValues>
      id={DISCHARGE_FORM_ID}
      formSchema={DISCHARGE_SCHEMA}
      defaultValues={values ?? DISCHARGE_DEFAULTS}
      onSubmit={(submitted) => onSubmit(submitted)}
      data-testid="discharge-form"
    >
      <Flex direction="column" gap="4" px={{ base: 8, lg: 24 }}>
        <Heading textAlign="center" fontWeight="normal">
          {t("surgery:finished")}
        </Heading>
        <MaskedField
          name="arterialPressure"
          mask={ARTERIAL_PRESSURE_MASK}
          validateFormat={ARTERIAL_PRESSURE_FORMAT}
          validateErrorMessage={t("validation:arterialPressureFormat")}
          label={t("surgery:dischargeBloodPressureLabel")}
          placeholder={t("surgery:dischargeBloodPressurePlaceholder")}
        />
        {initial.arterialPressure ? (
          <Text color="gray.600">{t("surgery:dischargeBloodPressureInitialHelper", { value: initial.arterialPressure })}</Text>
        ) : null}
        <DigitsField name="spo2Percent" maxLength={3} label={t("surgery:dischargeSpo2Label")} placeholder={t("surgery:dischargeSpo2Placeholder")} />
        {initial.spo2Percent ? <Text color="gray.600">{t("surgery:dischargeSpo2InitialHelper", { value: initial.spo2Percent })}</Text> : null}
        <TextAreaField
          name="observation"
          required={false}
          maxLength={200}
          label={t("surgery:dischargeObservationLabel")}
          placeholder={t("surgery:dischargeObservationPlaceholder")}
        />
      </Flex>
    </FormProvider>
  );
}
