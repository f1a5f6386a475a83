import { CheckCheck, Microwave } from "lucide-react";
import { useParams } from "react-router";
import { useEquipmentBatch } from "../../../api/equipment/hooks";
import type { BatchMaterialEntry } from "../../../api/equipment/types";
import { t } from "../../../app/i18n/t";
import { RetryErrorDialog } from "../../../ui/dialogs/RetryErrorDialog";
import { FormProvider } from "../../../ui/form/FormProvider";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { Stepper } from "../../../ui/wizard/Stepper";
import type { StepDescriptor } from "../../../ui/wizard/stepperContext";
import { BATCH_LINK_SCHEMA, type BatchLinkValues } from "../data/batchSchemas";
import { EquipmentConverter } from "../data/EquipmentConverter";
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

function LinkWizard({ steps, materials = [] }: { steps: StepDescriptor[]; materials?: BatchMaterialEntry[] }) {
  const { goBack } = useAppNavigation();
  return (
    <FormProvider<BatchLinkValues> action="creation" formSchema={BATCH_LINK_SCHEMA} mode="onChange" shouldFocusError={false}>
      <Stepper onClose={goBack} initialSharedData={materials} steps={steps} />
    </FormProvider>
  );
}

/** A new batch of materials read by code, or the redo of a failed one. */
export function LinkMaterialsWizard() {
  const { batchId } = useParams();
  const { goBack } = useAppNavigation();
  // A redo starts from the failed batch's materials, taken once as the wizard opens: what the
  // person then deletes, reads or redoes stays, whichever steps they go back and forth through.
  const redone = useEquipmentBatch({ id: Number(batchId) }, { enabled: !!batchId });
  if (batchId && redone.data === undefined) {
    return redone.isError ? (
      <RetryErrorDialog open error={redone.error} onRetry={() => void redone.refetch()} onDismiss={goBack} testId="redone-batch-error" />
    ) : (
      <LoadingSpinner full h="100vh" />
    );
  }
  return (
    <LinkWizard
      materials={batchId ? EquipmentConverter.toBaseMaterialList(redone.data) : []}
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
