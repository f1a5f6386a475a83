import { useContext, useState } from "react";
import { ErrorDialog } from "../dialogs/StatusDialogs";
import { FormContext } from "../form/formContext";
import { useAppNavigation } from "../navigation/useAppNavigation";
import { StepperContent } from "./StepperContent";
import { StepperFooter } from "./StepperFooter";
import { StepperHeader } from "./StepperHeader";
import { StepperProvider, type StepperProviderProps } from "./StepperProvider";
import { useStepperContext } from "./stepperContext";

export interface StepperProps extends Omit<StepperProviderProps, "children"> {
  onClose?: () => void;
  confirmBeforeClose?: boolean;
  /** Report every step change to the draft of the form around the wizard. */
  saveOnIndexStore?: boolean;
}

function StepperBody({ onClose, confirmBeforeClose }: Pick<StepperProps, "onClose" | "confirmBeforeClose">) {
  const { handleClose } = useStepperContext();
  const { goToHome } = useAppNavigation();
  const [confirmingLeave, setConfirmingLeave] = useState(false);

  const onCloseClick = () => {
    if (handleClose) handleClose();
    else if (confirmBeforeClose) setConfirmingLeave(true);
    else onClose?.();
  };
  const leave = () => {
    setConfirmingLeave(false);
    if (onClose) onClose();
    else goToHome();
  };

  return (
    <>
      {confirmingLeave ? null : (
        <>
          <StepperHeader onCloseClick={onCloseClick} />
          <StepperContent />
          <StepperFooter />
        </>
      )}
      {confirmBeforeClose ? (
        <ErrorDialog
          open={confirmingLeave}
          noCloseButton
          title="common:confirmLeave"
          message="common:redirectAfterConfirm"
          confirmButtonLabel="leave"
          onConfirm={leave}
          onClose={() => setConfirmingLeave(false)}
          data-testid="leave-dialog"
        />
      ) : null}
    </>
  );
}

/** A full-screen multi-step wizard over the page's layout. */
export function Stepper({ onClose, confirmBeforeClose, saveOnIndexStore, setDraftStep, ...providerProps }: StepperProps) {
  const form = useContext(FormContext);
  const draftStepSetter = saveOnIndexStore ? (setDraftStep ?? form?.draftForm.setDraftStep) : setDraftStep;
  return (
    <StepperProvider
      setDraftStep={draftStepSetter}
      // The window, not the nearest positioned box: inside a form (positioned under the page
      // header) an absolute frame started below the header and pushed its footer off the window.
      position="fixed"
      top="0"
      left="0"
      zIndex={40}
      w="100svw"
      h="100svh"
      bg="white"
      transition="all 0.5s"
      data-testid="stepper"
      data-frame="wizard"
      // The frame gives up the keyboard's room: its footer stands above the keyboard, its step scrolls above that.
      data-keyboard-room
      {...providerProps}
    >
      <StepperBody onClose={onClose} confirmBeforeClose={confirmBeforeClose} />
    </StepperProvider>
  );
}
