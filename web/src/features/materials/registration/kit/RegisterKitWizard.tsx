import { Camera, FilePen, QrCode, Stethoscope } from "lucide-react";
import { useMemo } from "react";
import { t } from "../../../../app/i18n/t";
import { DRAFT_STORES } from "../../../../ui/drafts/draftStores";
import { FormAction } from "../../../../ui/drafts/FormAction";
import { FormProvider } from "../../../../ui/form/FormProvider";
import { useFormContext } from "../../../../ui/form/formContext";
import { Stepper } from "../../../../ui/wizard/Stepper";
import { RegistrationQrStep } from "../code/RegistrationQrStep";
import { KitConverter } from "../forms/KitConverter";
import { KIT_SCHEMA } from "../forms/registrationSchemas";
import { KitItemsStep } from "../kit-items/KitItemsStep";
import { FormFieldsStep } from "../steps/FormFieldsStep";
import { MaterialPhotoStep } from "../steps/MaterialPhotoStep";
import { KitFormFields } from "./KitFormFields";
import { KitReviewStep } from "./KitReviewStep";

const kitSteps = () => [
  { title: t("step:common:qrCode"), icon: <QrCode />, component: <RegistrationQrStep materialType="KIT" checkIsValidQRCode /> },
  {
    title: t("step:common:register"),
    icon: <FilePen />,
    component: (
      <FormFieldsStep>
        <KitFormFields />
      </FormFieldsStep>
    ),
  },
  { title: t("step:common:photo"), icon: <Camera />, component: <MaterialPhotoStep materialType="KIT" /> },
  { title: t("step:addKits:items"), icon: <Stethoscope />, component: <KitItemsStep /> },
  { component: <KitReviewStep /> },
];

function KitWizard() {
  const { draftForm, handleCloseForm } = useFormContext();
  const steps = useMemo(kitSteps, []);
  return <Stepper steps={steps} saveOnIndexStore defaultStep={draftForm.draftStep} onClose={handleCloseForm} />;
}

/** "/register/kit": the kiosk's own label code, fields, photo, items, review and creation, kept as a draft meanwhile. */
export function RegisterKitWizard() {
  return (
    <FormProvider
      formSchema={KIT_SCHEMA}
      action={FormAction.CREATE}
      indexDBStore={DRAFT_STORES.kits}
      getDraftFormValues={KitConverter.toIndexDBFormat}
      mode="onChange"
      shouldFocusError={false}
    >
      <KitWizard />
    </FormProvider>
  );
}
