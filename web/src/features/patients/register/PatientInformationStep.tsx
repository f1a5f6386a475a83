import { Flex } from "@chakra-ui/react";
import { useCallback, useEffect, useState } from "react";
import { useFormContext } from "../../../ui/form/formContext";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { useLatestAction } from "../../../ui/wizard/useLatestAction";
import { PATIENT_FIELDS, type PatientFormValues } from "../records/patientForm";
import { PatientFormFields } from "./PatientFormFields";
import type { RegistrationShared } from "./registrationShared";

/** The patient's data; next only while those fields are valid and no CPF look-up runs. */
export function PatientInformationStep() {
  const { form } = useFormContext<PatientFormValues>();
  const { setIsNextButtonDisabled, setHandleNextAction, setHandlePrevAction, goToNextStep, setSharedData, closePanelSteps } =
    useStepperContext<RegistrationShared>();
  const [fetchingCpf, setFetchingCpf] = useState(false);
  const [fieldsValid, setFieldsValid] = useState(false);
  const watched = form.watch([...PATIENT_FIELDS]);
  const watchedKey = JSON.stringify(watched);
  const onFetchCpf = useCallback((isFetching: boolean) => setFetchingCpf(isFetching), []);

  useEffect(() => {
    let live = true;
    void form.trigger([...PATIENT_FIELDS]).then((valid) => live && setFieldsValid(valid));
    return () => {
      live = false;
    };
    // Validated on entry and whenever one of the gating fields changes.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [watchedKey]);

  useEffect(() => {
    setIsNextButtonDisabled(!fieldsValid || fetchingCpf);
  }, [fieldsValid, fetchingCpf, setIsNextButtonDisabled]);
  const next = useLatestAction(() => {
    setSharedData((shared) => ({ ...shared, patientFormValues: form.getValues() }));
    goToNextStep();
  });
  useEffect(() => setHandleNextAction(next), [next, setHandleNextAction]);
  useEffect(() => setHandlePrevAction(closePanelSteps), [closePanelSteps, setHandlePrevAction]);

  return (
    <Flex direction="column" px={{ base: 8, lg: 24 }} py="6" data-testid="patient-information-step">
      <PatientFormFields onFetchCpf={onFetchCpf} />
    </Flex>
  );
}
