import { Camera, FilePen, QrCode } from "lucide-react";
import { useMemo } from "react";
import { t } from "../../../../app/i18n/t";
import { DRAFT_STORES } from "../../../../ui/drafts/draftStores";
import { FormAction } from "../../../../ui/drafts/FormAction";
import { FormProvider } from "../../../../ui/form/FormProvider";
import { useFormContext } from "../../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../../ui/form/setValueOptions";
import { Stepper } from "../../../../ui/wizard/Stepper";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { RegistrationQrStep } from "../code/RegistrationQrStep";
import { ITEM_SCHEMA } from "../forms/registrationSchemas";
import { FormFieldsStep } from "../steps/FormFieldsStep";
import { MaterialPhotoStep } from "../steps/MaterialPhotoStep";
import { ItemFormFields } from "./ItemFormFields";
import { ItemReviewStep } from "./ItemReviewStep";

function ItemCodeStep() {
  const { form } = useFormContext();
  const { goToNextStep } = useStepperContext();
  const withoutCode = () => {
    form.setValue("barcode", null, DEFAULT_SET_VALUE_OPTIONS);
    goToNextStep();
  };
  return <RegistrationQrStep materialType="ITEM" continueWithoutQRCode={withoutCode} />;
}

const itemSteps = () => [
  { title: t("step:common:qrCode"), icon: <QrCode />, component: <ItemCodeStep /> },
  {
    title: t("step:common:register"),
    icon: <FilePen />,
    component: (
      <FormFieldsStep>
        <ItemFormFields />
      </FormFieldsStep>
    ),
  },
  { title: t("step:common:photo"), icon: <Camera />, component: <MaterialPhotoStep materialType="ITEM" /> },
  { component: <ItemReviewStep /> },
];

function ItemWizard() {
  const { draftForm, handleCloseForm } = useFormContext();
  const steps = useMemo(itemSteps, []);
  return <Stepper steps={steps} saveOnIndexStore defaultStep={draftForm.draftStep} onClose={handleCloseForm} />;
}

/** "/register/item": code, fields, photo, review and creation, kept as a draft meanwhile. */
export function RegisterItemWizard() {
  return (
    <FormProvider formSchema={ITEM_SCHEMA} action={FormAction.CREATE} indexDBStore={DRAFT_STORES.items} shouldFocusError={false}>
      <ItemWizard />
    </FormProvider>
  );
}
