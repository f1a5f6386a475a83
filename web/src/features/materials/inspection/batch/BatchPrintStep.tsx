import { useEffect } from "react";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { LabelPrintStep } from "../print/LabelPrintStep";

/** One label per kit; here the way back leads out of the wizard. */
export function BatchPrintStep() {
  const { setStepperColor, setIsPrevButtonDisabled, setPrevLabel, setHandlePrevAction, closePanelSteps } = useStepperContext();
  // After the label step's own set-up, which disables the way back.
  useEffect(() => {
    setStepperColor(undefined);
    setPrevLabel("leave");
    setHandlePrevAction(closePanelSteps);
    setIsPrevButtonDisabled(false);
  }, [setStepperColor, setPrevLabel, setHandlePrevAction, setIsPrevButtonDisabled, closePanelSteps]);
  return <LabelPrintStep />;
}
