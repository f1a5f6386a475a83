import { CheckCheck, Microwave } from "lucide-react";
import { t } from "../../../app/i18n/t";
import { FormProvider } from "../../../ui/form/FormProvider";
import { Stepper } from "../../../ui/wizard/Stepper";
import type { StepDescriptor } from "../../../ui/wizard/stepperContext";
import { BATCH_LINK_SCHEMA, type BatchLinkValues } from "../data/batchSchemas";
import { FormStepFrame } from "../FormStepFrame";
import { BatchEquipmentStep } from "./BatchEquipmentStep";
import { BatchLinkConferenceStep } from "./BatchLinkConferenceStep";
import { BatchLinkVariant } from "./batchLinkSteps";
import { BatchFirstReadStep, BatchReadMoreStep } from "./BatchReadSteps";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";

function equipmentStep(isTestRoutine: boolean) {
  return {
    title: t("entity:equipment"),
    icon: <Microwave />,
    component: (
      <FormStepFrame>
        <BatchEquipmentStep isTestRoutine={isTestRoutine} />
      </FormStepFrame>
    ),
  };
}

function LinkWizard({ steps }: { steps: StepDescriptor[] }) {
  const { goBack } = useAppNavigation();
  return (
    <FormProvider<BatchLinkValues> action="creation" formSchema={BATCH_LINK_SCHEMA} mode="onChange" shouldFocusError={false}>
      <Stepper onClose={goBack} initialSharedData={[]} steps={steps} />
    </FormProvider>
  );
}

/** A new batch of materials read by code, or the redo of a failed one. */
export function LinkMaterialsWizard() {
  return (
    <LinkWizard
      steps={[
        equipmentStep(false),
        { title: t("label:input"), icon: <CheckCheck />, component: <BatchFirstReadStep /> },
        { title: t("step:equipment:inspectionAndVerification"), icon: <CheckCheck />, component: <BatchReadMoreStep /> },
        { component: <BatchLinkConferenceStep variant={BatchLinkVariant.AUTOCLAVE} /> },
      ]}
    />
  );
}

/** A routine test of an equipment: a batch without materials. */
export function LinkTestRoutineWizard() {
  return <LinkWizard steps={[equipmentStep(true), { component: <BatchLinkConferenceStep variant={BatchLinkVariant.TEST_ROUTINE} /> }]} />;
}
