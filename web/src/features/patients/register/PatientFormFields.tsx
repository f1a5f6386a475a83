import { Flex } from "@chakra-ui/react";
import { EyeSideEnum } from "../../../api/enums";
import { t } from "../../../app/i18n/t";
import { BirthDateField } from "../../../ui/fields/BirthDateField";
import { Checkbox } from "../../../ui/fields/Checkbox";
import { SwitchField } from "../../../ui/fields/SwitchField";
import { useFormContext } from "../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { TextAreaField, TextField } from "../../../ui/form/TextField";
import { OBSERVATION_MAX, type PatientFormValues } from "../records/patientForm";
import { CpfField } from "./CpfField";
import { CpfLookUpDialogs } from "./CpfLookUpDialogs";
import { useCpfLookUp } from "./useCpfLookUp";

const EYE_CHOICES = [
  { value: EyeSideEnum.RightSide, key: "surgery:eyeSide:right" },
  { value: EyeSideEnum.LeftSide, key: "surgery:eyeSide:left" },
  { value: EyeSideEnum.BothSides, key: "surgery:eyeSide:both" },
];

export interface PatientFormFieldsProps {
  currentEditingCpf?: string;
  disabledCpfValidation?: boolean;
  onFetchCpf?: (isFetching: boolean) => void;
}

/** The patient's own fields, with the look-up of a CPF already known. */
export function PatientFormFields({ currentEditingCpf = "", disabledCpfValidation, onFetchCpf }: PatientFormFieldsProps) {
  const { form } = useFormContext<PatientFormValues>();
  const hasPlan = form.watch("hasPlan");
  const eye = form.watch("eye");
  const lookUp = useCpfLookUp(form.watch("cpf") ?? "", currentEditingCpf, onFetchCpf);
  const registering = !currentEditingCpf;

  return (
    <Flex direction="column" gap="4" w="full" data-testid="patient-form-fields">
      <Flex gap="4" direction={{ base: "column", xl: "row" }}>
        <CpfField name="cpf" label="cpf" placeholder={t("placeholder:exampleCPF")} required />
        <BirthDateField name="birthDate" label={t("label:birthDate")} placeholder={t("placeholder:exampleDate")} required />
      </Flex>
      <TextField name="name" maxLength={70} label={t("label:fullName")} placeholder={t("label:patientName")} />
      <SwitchField
        name="hasPlan"
        label={t("surgery:hasHealthInsurance")}
        checked={!!hasPlan}
        onCheckedChange={(on) => {
          form.setValue("hasPlan", on, DEFAULT_SET_VALUE_OPTIONS);
          if (!on) {
            form.setValue("plan", "", DEFAULT_SET_VALUE_OPTIONS);
            void form.trigger("plan");
          }
        }}
      >
        <TextField name="plan" label={t("surgery:insuranceInform")} placeholder={t("surgery:insuranceName")} />
      </SwitchField>
      {registering ? (
        <Flex gap="8" data-testid="eye-choices">
          {EYE_CHOICES.map((choice) => (
            <Checkbox
              key={choice.value}
              name={`eye.${choice.value}`}
              label={t(choice.key)}
              checked={eye === choice.value}
              onCheckedChange={() => form.setValue("eye", choice.value, DEFAULT_SET_VALUE_OPTIONS)}
            />
          ))}
        </Flex>
      ) : null}
      <TextAreaField
        name="observation"
        label={t("label:observation")}
        required={false}
        placeholder={t("placeholder:patientNotesPlaceholder")}
        maxLength={OBSERVATION_MAX}
        rows={6}
      />
      {lookUp.found && lookUp.isIdle && !disabledCpfValidation ? (
        <CpfLookUpDialogs patient={lookUp.found} registering={registering} onForget={lookUp.forget} />
      ) : null}
    </Flex>
  );
}
