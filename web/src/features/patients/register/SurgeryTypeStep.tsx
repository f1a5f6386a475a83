import { Flex, Grid, Heading, Text } from "@chakra-ui/react";
import { useEffect, useMemo, useState } from "react";
import { useSurgeryTypes } from "../../../api/choiceLists/hooks";
import { useCreatePatientWithSurgery } from "../../../api/patients/hooks";
import type { CreatePatientWithSurgeryVariables } from "../../../api/patients/types";
import { t } from "../../../app/i18n/t";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import { SwitchField } from "../../../ui/fields/SwitchField";
import { useFormContext } from "../../../ui/form/formContext";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { TextField } from "../../../ui/form/TextField";
import { SearchBar } from "../../../ui/lists/SearchBar";
import { useSearch } from "../../../ui/lists/useSearch";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { getSurgeryTypeObservation } from "../../../ui/patients/surgeryNaming";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { useLatestAction } from "../../../ui/wizard/useLatestAction";
import { PatientConverter, SURGICAL_RECORD_DEFAULTS, type PatientFormValues } from "../records/patientForm";
import { SurgicalRecordConverter } from "../records/surgicalRecord";
import type { RegistrationShared } from "./registrationShared";

const OBSERVATION_MAX_LENGTH = 60;

/** One surgery type for the patient; next creates the patient with the surgery. */
export function SurgeryTypeStep() {
  const { form } = useFormContext<PatientFormValues>();
  const { setIsNextButtonDisabled, setHandleNextAction, goToNextStep, sharedData, setSharedData } = useStepperContext<RegistrationShared>();
  const types = useSurgeryTypes();
  const options = useMemo(() => SurgicalRecordConverter.buildSurgeryOptionsFromApi([...(types.data ?? [])]), [types.data]);
  const { handleSearchChange, applySearch } = useSearch();
  const shown = applySearch(options);
  const record = form.watch("surgicalRecord");
  const create = useCreatePatientWithSurgery();
  const [message, setMessage] = useState<string>();

  const incomplete = SurgicalRecordConverter.isSurgicalRecordIncompleteForSubmit(record, options);
  useEffect(() => {
    setIsNextButtonDisabled(!sharedData?.patientFormValues || !types.isSuccess || incomplete || create.isPending);
  }, [sharedData?.patientFormValues, types.isSuccess, incomplete, create.isPending, setIsNextButtonDisabled]);

  const submit = async () => {
    setMessage(undefined);
    const values = sharedData?.patientFormValues;
    if (!values) return setMessage("patient.missing");
    let variables: CreatePatientWithSurgeryVariables;
    try {
      variables = {
        createPatientWithSurgeryInput: {
          patient: PatientConverter.toApiFormat(values),
          surgery: { ...SurgicalRecordConverter.toApiFormatWithoutPatientId(form.getValues("surgicalRecord")), eye: values.eye! },
        },
      };
    } catch (failure) {
      return setMessage(failure instanceof Error ? failure.message : "surgeryType.validationError");
    }
    try {
      const patient = await create.mutateAsync(variables);
      setSharedData((shared) => ({ ...shared, patient, patientSurgery: patient.pendingSurgery ?? undefined }));
      goToNextStep();
    } catch {
      // The result dialog shows the failure and sends the same request again.
    }
  };
  const next = useLatestAction(() => void submit());
  useEffect(() => setHandleNextAction(next), [next, setHandleNextAction]);

  const select = (id: number, on: boolean, observationField: boolean) =>
    form.setValue(
      "surgicalRecord",
      on
        ? { surgeryTypeId: id, requiresSurgeryTypeObservation: observationField, surgeryTypeObservation: SURGICAL_RECORD_DEFAULTS.surgeryTypeObservation }
        : { surgeryTypeId: null, requiresSurgeryTypeObservation: false, surgeryTypeObservation: "" },
      DEFAULT_SET_VALUE_OPTIONS,
    );

  return (
    <Flex direction="column" gap="6" px={{ base: 8, lg: 24 }} py="6" data-testid="surgery-type-step">
      <Flex direction="column" align="center" gap="2">
        <Heading fontSize="3xl" fontWeight="normal">
          {t("surgery:surgeryTypeSelect")}
        </Heading>
        <Text color="gray.600">{t("surgery:surgeryTypeSingleSelect")}</Text>
      </Flex>
      <SearchBar handleSearchChange={handleSearchChange} />
      {types.isLoading ? <LoadingSpinner /> : null}
      <Grid templateColumns={{ base: "repeat(2, 1fr)", xl: "repeat(4, 1fr)" }} gap="4">
        {shown.map((option) => {
          const selected = record?.surgeryTypeId === option.id;
          const observation = getSurgeryTypeObservation(option.name);
          return (
            <Flex key={option.id} direction="column" data-testid="surgery-type-option">
              <SwitchField
                name={`surgeryTypeSwitch.${option.id}`}
                label={option.name}
                checked={selected}
                onCheckedChange={(on) => select(option.id, on, option.observationField)}
              />
              {selected && option.observationField ? (
                <TextField
                  name="surgicalRecord.surgeryTypeObservation"
                  label={observation.label}
                  placeholder={observation.placeholder}
                  maxLength={OBSERVATION_MAX_LENGTH}
                  showMaxLengthInfo
                  autoFocus
                />
              ) : null}
            </Flex>
          );
        })}
      </Grid>
      <ResultDialog isError={create.isError} error={create.error} showErrorOnly onSubmit={submit} />
      <ErrorDialog
        open={!!message}
        noCloseButton
        message={message}
        confirmButtonLabel="tryAgain"
        onConfirm={() => void submit()}
        onCloseFromIcon={() => setMessage(undefined)}
        contentProps={{ "data-testid": "surgery-type-message" }}
      />
    </Flex>
  );
}
