import { Flex, Text } from "@chakra-ui/react";
import { useEffect, useState } from "react";
import { useFinishSurgery } from "../../../../api/surgery/hooks";
import { t } from "../../../../app/i18n/t";
import { ActionButton } from "../../../../ui/buttons/ActionButton";
import { OutlineButton } from "../../../../ui/buttons/OutlineButton";
import { useFormContext } from "../../../../ui/form/formContext";
import { ResultDialog } from "../../../../ui/form/ResultDialog";
import type { PatientSurgerySummary } from "../../../../ui/patients/patientSummary";
import { PatientSummaryCard } from "../../../../ui/patients/PatientSummaryCard";
import { keepFocusOnMouseDown } from "../../../../ui/wizard/keepFocusOnMouseDown";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { MedicalRecordPanel } from "../../medical-record/MedicalRecordPanel";
import { SurgeryConverter, type SurgeryFormValues } from "../../records/surgeryConverter";
import { SurgeryObservationDialog, type ObservationMode } from "./SurgeryObservationDialog";
import { useSurgeryStartContext } from "./surgeryStartContext";

/** The surgery itself: the record reviewed, the materials read, observations; finishing sends it all at once. */
export function SurgeryChecklistStep() {
  const { summaryData } = useSurgeryStartContext();
  const { form } = useFormContext<SurgeryFormValues>();
  const { isNextButtonDisabled, goToNextStep, setCustomFooter } = useStepperContext();
  const [observation, setObservation] = useState<ObservationMode>();
  const finish = useFinishSurgery();
  const editing = !!form.watch("isEditionEnable" as never);
  const { isValid } = form.formState;
  const canFinish = !isNextButtonDisabled && !editing && isValid && !finish.isPending;

  // A failed finish keeps the step and everything typed; the result dialog offers the retry.
  const send = async () => {
    await finish.mutateAsync({ input: SurgeryConverter.toApiFormat(form.getValues()) });
    goToNextStep();
  };
  const submit = () => void form.handleSubmit(() => send().catch(() => undefined))();

  useEffect(() => {
    if (!summaryData) return;
    setCustomFooter(
      <Flex gap={{ base: 6, lg: 10 }} w="full" px={{ base: 0, lg: 10 }}>
        <OutlineButton minW="44" onClick={() => setObservation("text")} data-testid="add-observation">
          {t("action:add", { label: t("label:observation") })}
        </OutlineButton>
        <OutlineButton minW="44" onClick={() => setObservation("photo")} data-testid="add-photo">
          {t("label:photo")}
        </OutlineButton>
        <ActionButton minW="44" disabled={!canFinish} onMouseDown={keepFocusOnMouseDown} onClick={submit} data-testid="finish-surgery">
          {t("action:finish", { label: t("label:surgery") })}
        </ActionButton>
      </Flex>,
    );
    // The footer follows the finish conditions as they change.
  }, [canFinish, summaryData]); // eslint-disable-line react-hooks/exhaustive-deps
  useEffect(() => () => setCustomFooter(undefined), [setCustomFooter]);

  if (!summaryData) {
    return (
      <Flex direction="column" gap="4" py="6" data-testid="surgery-checklist-step">
        <Text>{t("surgery:teamChecklistStep2Description")}</Text>
        <Text color="gray.500">{t("common:noObservation")}</Text>
      </Flex>
    );
  }
  return (
    <Flex direction="column" gap="6" w="full" py="6" data-testid="surgery-checklist-step">
      <PatientSummaryCard data={summaryData as never} />
      <MedicalRecordPanel isEditable showMaterials onObservationsClick={() => setObservation("text")} />
      <SurgeryObservationDialog mode={observation} summaryData={summaryData as PatientSurgerySummary} onClose={() => setObservation(undefined)} />
      <ResultDialog showErrorOnly isError={finish.isError} error={finish.error} onSubmit={send} />
    </Flex>
  );
}
