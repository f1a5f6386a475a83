import { FilePen, Printer } from "lucide-react";
import { useMemo } from "react";
import { t } from "../../../app/i18n/t";
import { FormAction } from "../../../ui/drafts/FormAction";
import { useFormContext } from "../../../ui/form/formContext";
import { FormProvider } from "../../../ui/form/FormProvider";
import { Stepper } from "../../../ui/wizard/Stepper";
import { EMPTY_MANUAL_LABEL_FORM, manualLabelSchema, type ManualLabelFormValues } from "./manualLabelForm";
import { ManualLabelDoneStep } from "./ManualLabelDoneStep";
import { ManualLabelPrintStep } from "./ManualLabelPrintStep";
import { ManualLabelRegisterStep } from "./ManualLabelRegisterStep";

function ManualLabelWizard() {
  const { handleCloseForm } = useFormContext();
  return (
    <Stepper
      onClose={handleCloseForm}
      steps={[
        { title: t("step:common:register"), icon: <FilePen />, component: <ManualLabelRegisterStep /> },
        { title: t("qrcode:print"), icon: <Printer />, component: <ManualLabelPrintStep /> },
        { component: <ManualLabelDoneStep /> },
      ]}
    />
  );
}

/** Manual labels: collect names, create the labels, print them on a shared printer. */
export function ManualLabelScreen() {
  const schema = useMemo(() => manualLabelSchema(), []);
  return (
    <FormProvider<ManualLabelFormValues>
      action={FormAction.CREATE}
      formSchema={schema}
      defaultValues={EMPTY_MANUAL_LABEL_FORM}
      mode="onChange"
      shouldFocusError={false}
      data-testid="manual-label-screen"
    >
      <ManualLabelWizard />
    </FormProvider>
  );
}
