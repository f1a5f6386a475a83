import { useCallback, useEffect, useRef, useState } from "react";
import { REGISTER_SCALE_PRECISION } from "../../../app/config/loadTimeSwitches";
import { t } from "../../../app/i18n/t";
import { useFormContext } from "../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { WeighingPanel } from "./WeighingPanel";

/** After an empty scale, the time before next may read again. */
export const EMPTY_SCALE_NEXT_DELAY_MS = 1500;

export interface WeighingStepProps {
  materialType: string;
  fieldName: string;
  needToInitialize?: boolean;
  onConfirm?: () => void;
}

/**
 * Weighs into a form field: every new reading starts the panel afresh, so the step goes on
 * (`onConfirm`) only after two equal readings in a row and the load taken off the scale.
 */
export function WeighingStep({ materialType, fieldName, needToInitialize = true, onConfirm }: WeighingStepProps) {
  const { form } = useFormContext();
  const { goToNextStep, setIsPrevButtonDisabled, setIsNextButtonDisabled, setHandleNextAction } = useStepperContext();
  const value = form.watch(fieldName) as number | undefined;
  const [panelKey, setPanelKey] = useState(0);
  const [removed, setRemoved] = useState(false);
  const confirmed = useRef(false);
  const confirm = onConfirm ?? goToNextStep;

  const clear = useCallback(() => form.setValue(fieldName, undefined, DEFAULT_SET_VALUE_OPTIONS), [form, fieldName]);
  const weighAgain = useCallback(() => {
    clear();
    setRemoved(false);
    confirmed.current = false;
    setPanelKey((key) => key + 1);
  }, [clear]);

  useEffect(() => {
    clear();
    setIsPrevButtonDisabled(true);
    setHandleNextAction(weighAgain);
  }, [clear, weighAgain, setIsPrevButtonDisabled, setHandleNextAction]);

  // A new reading (0 included) starts the panel from scratch; an equal one keeps it.
  useEffect(() => {
    if (typeof value === "number") setPanelKey((key) => key + 1);
  }, [value]);

  useEffect(() => {
    setIsNextButtonDisabled(true);
    if (value !== 0) return;
    const timer = window.setTimeout(() => setIsNextButtonDisabled(false), EMPTY_SCALE_NEXT_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [value, setIsNextButtonDisabled]);

  useEffect(() => {
    if (typeof value !== "number" || value === 0 || !removed || confirmed.current) return;
    confirmed.current = true;
    confirm();
  }, [value, removed, confirm]);

  const entity = materialType;
  return (
    <WeighingPanel
      key={panelKey}
      materialType={materialType}
      needToInitialize={needToInitialize}
      scalePrecision={REGISTER_SCALE_PRECISION}
      placeOnScaleTitle={t("scale:placeOnScaleTitle", { entity })}
      placeOnScaleSubtitle={t("scale:placeOnScaleInstruction", { entity })}
      onWeight={(reading) => form.setValue(fieldName, reading, DEFAULT_SET_VALUE_OPTIONS)}
      onTare={clear}
      onWeightFinish={() => setRemoved(true)}
    />
  );
}
