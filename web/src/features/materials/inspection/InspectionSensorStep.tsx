import { useEffect } from "react";
import { INSPECTION_SCALE_PRECISION, isDevelopmentMode, SCALE_MODE } from "../../../app/config/loadTimeSwitches";
import { ScaleSensorCheck } from "../../../ui/devices/scale/ScaleSensorCheck";
import { useStepperContext } from "../../../ui/wizard/stepperContext";

/** Opens the full and light flows: only an empty scale (or the scale simulator) lets them go on. */
export function InspectionSensorStep() {
  const { setIsPrevButtonDisabled, setIsNextButtonDisabled, goToNextStep } = useStepperContext();

  useEffect(() => {
    setIsPrevButtonDisabled(true);
    setIsNextButtonDisabled(true);
  }, [setIsPrevButtonDisabled, setIsNextButtonDisabled]);

  const onWeight = (weight: number) => {
    if (weight === 0 || isDevelopmentMode(SCALE_MODE)) goToNextStep();
  };

  return <ScaleSensorCheck scalePrecision={INSPECTION_SCALE_PRECISION} onWeight={onWeight} />;
}
