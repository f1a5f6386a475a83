import { CheckCheck, Microwave } from "lucide-react";
import { t } from "../../../app/i18n/t";
import type { ReactNode } from "react";
import { FormProvider } from "../../../ui/form/FormProvider";
import { Stepper } from "../../../ui/wizard/Stepper";
import { BATCH_LINK_SCHEMA, type BatchLinkValues } from "../data/batchSchemas";
import { FormStepFrame } from "../FormStepFrame";
import { BatchEquipmentStep } from "./BatchEquipmentStep";
import { BatchLinkConferenceStep } from "./BatchLinkConferenceStep";
import { BatchLinkVariant } from "./batchLinkSteps";
import { BatchFirstReadStep, BatchReadMoreStep } from "./BatchReadSteps";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";

function LinkForm({ children }: { children: ReactNode }) {
  return (
    <FormProvider<BatchLinkValues> action="creation" formSchema={BATCH_LINK_SCHEMA} mode="onChange" shouldFocusError={false}>
      {children}
    </FormProvider>
  );
}

/** A new batch of materials read by code, or the redo of a failed one. */
export function LinkMaterialsWizard() {
  const { goBack } = useAppNavigation();
  return (
    <LinkForm>
      <Stepper
        onClose={goBack}
        initialSharedData={[]}
        steps={[
          {
            title: t("entity:equipment"),
            icon: <Microwave />,
            component: (
              <FormStepFrame>
                <BatchEquipmentStep />
              </FormStepFrame>
            ),
          },
          { title: t("label:input"), icon: <CheckCheck />, component: <BatchFirstReadStep /> },
          { title: t("step:equipment:inspectionAndVerification"), icon: <CheckCheck />, component: <BatchReadMoreStep /> },
          { component: <BatchLinkConferenceStep variant={BatchLinkVariant.AUTOCLAVE} /> },
        ]}
      />
    </LinkForm>
  );
}

/** A routine test of an equipment: a batch without materials. */
export function LinkTestRoutineWizard() {
  const { goBack } = useAppNavigation();
  return (
    <LinkForm>
      <Stepper
        onClose={goBack}
        initialSharedData={[]}
        steps={[
          {
            title: t("entity:equipment"),
            icon: <Microwave />,
            component: (
              <FormStepFrame>
                <BatchEquipmentStep isTestRoutine />
              </FormStepFrame>
            ),
          },
          { component: <BatchLinkConferenceStep variant={BatchLinkVariant.TEST_ROUTINE} /> },
        ]}
      />
    </LinkForm>
  );
}
