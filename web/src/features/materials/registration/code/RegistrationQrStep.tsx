import { useEffect } from "react";
import { useFormContext } from "../../../../ui/form/formContext";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { RegistrationQrRead, type ExistingItemDialogClose, type RegistrationQrReadProps } from "./RegistrationQrRead";

export interface RegistrationQrStepProps extends Omit<RegistrationQrReadProps, "currentQRCode" | "onReadQRCode" | "fieldName" | "onCloseExistingItemDialog"> {
  fieldName?: string;
  /** After a code was written; by default the wizard's next step. */
  onConfirm?: () => void;
  /** What closing the already-exists dialog does. */
  onClose?: ExistingItemDialogClose;
}

/** The code reading as a wizard step: it moves on only through a code or the without-code button. */
export function RegistrationQrStep({ fieldName = "barcode", onConfirm, onClose, ...readProps }: RegistrationQrStepProps) {
  const { form } = useFormContext();
  const { setHandlePrevAction, setIsNextButtonDisabled, closePanelSteps, goToNextStep } = useStepperContext();
  const held = form.watch(fieldName) as unknown;

  useEffect(() => {
    setHandlePrevAction(closePanelSteps);
    setIsNextButtonDisabled(true);
  }, [setHandlePrevAction, setIsNextButtonDisabled, closePanelSteps]);

  return (
    <RegistrationQrRead
      {...readProps}
      fieldName={fieldName}
      currentQRCode={typeof held === "string" && held !== "" ? held : undefined}
      onReadQRCode={onConfirm ?? goToNextStep}
      onCloseExistingItemDialog={onClose}
    />
  );
}
