import { Camera, FilePen, Printer, Scale } from "lucide-react";
import { useCallback, useMemo } from "react";
import { t } from "../../../app/i18n/t";
import { PhotoStep } from "../../../ui/devices/camera/PhotoStep";
import { DRAFT_STORES } from "../../../ui/drafts/draftStores";
import { FormAction } from "../../../ui/drafts/FormAction";
import { FormProvider } from "../../../ui/form/FormProvider";
import { useFormContext } from "../../../ui/form/formContext";
import { Stepper } from "../../../ui/wizard/Stepper";
import { EXTERNAL_MATERIAL_SCHEMA } from "../registration/forms/registrationSchemas";
import { FormFieldsStep } from "../registration/steps/FormFieldsStep";
import { ExternalMaterialDoneStep } from "./ExternalMaterialDoneStep";
import { ExternalMaterialFormFields } from "./ExternalMaterialFormFields";
import { ExternalMaterialReceiptStep, ExternalMaterialTagStep } from "./ExternalMaterialPrintSteps";
import { ExternalMaterialWizardStep } from "./externalMaterialSteps";
import { ExternalMaterialWeighingStep } from "./ExternalMaterialWeighingStep";

const externalMaterialSteps = () => [
  {
    title: t("step:common:register"),
    icon: <FilePen />,
    component: (
      <FormFieldsStep>
        <ExternalMaterialFormFields />
      </FormFieldsStep>
    ),
  },
  {
    title: t("step:common:photo"),
    icon: <Camera />,
    component: (
      <PhotoStep isMultiPhotos fieldName="photos" entityTranslationKey="entity:externalMaterial" multiPhotoEmptyMessageKey="external-material:photo:take" />
    ),
  },
  { title: t("step:common:conference"), icon: <Scale />, component: <ExternalMaterialWeighingStep /> },
  { title: t("step:externalMaterial:printingTag"), icon: <Printer />, component: <ExternalMaterialTagStep /> },
  { title: t("step:externalMaterial:printingList"), icon: <Printer />, component: <ExternalMaterialReceiptStep /> },
  { component: <ExternalMaterialDoneStep /> },
];

function ExternalMaterialWizard() {
  const { draftForm, handleCloseForm } = useFormContext();
  const steps = useMemo(externalMaterialSteps, []);
  const { setDraftStep } = draftForm;
  // Once the material is created its draft is gone: the printing steps must not write it back.
  const recordStep = useCallback(
    (step: number) => {
      if (step <= ExternalMaterialWizardStep.CONFERENCE) setDraftStep(step);
    },
    [setDraftStep],
  );
  return <Stepper steps={steps} saveOnIndexStore setDraftStep={recordStep} defaultStep={draftForm.draftStep} onClose={handleCloseForm} />;
}

/** "/register/external-material": data, photos, weighing, creation, tag and receipt, kept as a draft until created. */
export function RegisterExternalMaterialWizard() {
  return (
    <FormProvider formSchema={EXTERNAL_MATERIAL_SCHEMA} action={FormAction.CREATE} indexDBStore={DRAFT_STORES.externalMaterials} shouldFocusError={false}>
      <ExternalMaterialWizard />
    </FormProvider>
  );
}
