import { Flex, type FlexProps } from "@chakra-ui/react";
import { useCallback, useEffect, useMemo, useState, type ReactNode } from "react";
import { useNavigate } from "react-router";
import { StepperContext, type StepAction, type StepDescriptor, type StepperColor, type StepperContextValue } from "./stepperContext";

/** Time between a step change and the new step's screen being mounted. */
export const STEP_READY_DELAY_MS = 150;

export interface StepperProviderProps extends Omit<FlexProps, "children"> {
  steps: StepDescriptor[];
  /** Told every new step index (the form draft records the highest one). */
  setDraftStep?: (step: number) => void;
  /** The flow colours its last step itself. */
  customFinalColor?: boolean;
  defaultStep?: number;
  initialSharedData?: unknown;
  children?: ReactNode;
}

/** Stores a function in state without React calling it as an updater. */
function useActionState() {
  const [action, setAction] = useState<StepAction | undefined>(undefined);
  const set = useCallback((next?: StepAction) => setAction(() => next), []);
  return [action, set] as const;
}

/** Owns the step machine and the wizard context; renders its children in the wizard's root box. */
export function StepperProvider({ steps, setDraftStep, customFinalColor, defaultStep = 0, initialSharedData, children, ...rootProps }: StepperProviderProps) {
  const navigate = useNavigate();
  const count = steps.length;
  const [value, setValue] = useState(defaultStep);
  // The step whose screen may mount; readiness is derived from it, so a step left before its
  // delay ran out is never ready, not even for one render.
  const [readyStep, setReadyStep] = useState<number | null>(null);
  const isInitialized = readyStep === value;
  const [isStepLoading, setIsStepLoading] = useState(false);
  const [prevLabel, setPrevLabel] = useState("back");
  const [nextLabel, setNextLabel] = useState("next");
  const [isPrevButtonDisabled, setIsPrevButtonDisabled] = useState(false);
  const [isNextButtonDisabled, setIsNextButtonDisabled] = useState(false);
  const [handlePrev, setHandlePrevAction] = useActionState();
  const [handleNext, setHandleNextAction] = useActionState();
  const [handleClose, setHandleCloseAction] = useActionState();
  const [customFooter, setCustomFooterState] = useState<ReactNode>(undefined);
  const [additionalFooterButton, setAdditionalFooterButtonState] = useState<ReactNode>(undefined);
  const [hasError, setHasError] = useState(false);
  const [stepperColor, setStepperColor] = useState<StepperColor>(undefined);
  const [sharedData, setSharedData] = useState<unknown>(initialSharedData);

  const setCustomFooter = useCallback((footer?: ReactNode) => setCustomFooterState(footer), []);
  const setAdditionalFooterButton = useCallback((button?: ReactNode) => setAdditionalFooterButtonState(button), []);

  const setStep = useCallback(
    (index: number) => {
      if (!Number.isInteger(index) || index < 0 || index >= count) {
        throw new Error(`Step ${index} is outside the wizard's 0 to ${count - 1}`);
      }
      setValue(index);
    },
    [count],
  );
  // The last step is as far as the wizard goes: past it there is no screen, only the header and footer.
  const goToNextStep = useCallback(() => setValue((current) => Math.min(current + 1, count - 1)), [count]);
  const goToPrevStep = useCallback(() => setValue((current) => Math.max(current - 1, 0)), []);
  const resetStep = useCallback(() => setValue(0), []);
  const closePanelSteps = useCallback(() => void navigate(-1), [navigate]);

  // Step change: report it, reset the footer, and mount the step's screen 150 ms later.
  useEffect(() => {
    setDraftStep?.(value);
    setPrevLabel("back");
    setNextLabel("next");
    setIsPrevButtonDisabled(value === 0);
    setIsNextButtonDisabled(false);
    setHandleCloseAction(undefined);
    setHandlePrevAction(undefined);
    setHandleNextAction(undefined);
    setCustomFooterState(undefined);
    setAdditionalFooterButtonState(undefined);
    const timer = window.setTimeout(() => setReadyStep(value), STEP_READY_DELAY_MS);
    return () => window.clearTimeout(timer);
    // Only a new step index restarts this; the draft setter may be a new function each render.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [value]);

  // Loading sync: runs after the step change of the mount, so step 0 starts with its controls enabled.
  useEffect(() => {
    setIsPrevButtonDisabled(isStepLoading);
    setIsNextButtonDisabled(isStepLoading);
  }, [isStepLoading]);

  useEffect(() => {
    if (customFinalColor) return;
    if (value === count - 1) setStepperColor(hasError ? "red" : "green");
    else setStepperColor(undefined);
  }, [value, hasError, count, customFinalColor]);

  const context = useMemo<StepperContextValue>(
    () => ({
      value,
      count,
      setStep,
      goToNextStep,
      goToPrevStep,
      resetStep,
      isInitialized,
      isStepLoading,
      setIsStepLoading,
      prevLabel,
      setPrevLabel,
      nextLabel,
      setNextLabel,
      isPrevButtonDisabled,
      setIsPrevButtonDisabled,
      isNextButtonDisabled,
      setIsNextButtonDisabled,
      handlePrev,
      setHandlePrevAction,
      handleNext,
      setHandleNextAction,
      handleClose,
      setHandleCloseAction,
      customFooter,
      setCustomFooter,
      additionalFooterButton,
      setAdditionalFooterButton,
      hasError,
      setHasError,
      stepperColor,
      setStepperColor,
      sharedData,
      setSharedData,
      closePanelSteps,
      steps,
    }),
    [
      value,
      count,
      setStep,
      goToNextStep,
      goToPrevStep,
      resetStep,
      isInitialized,
      isStepLoading,
      prevLabel,
      nextLabel,
      isPrevButtonDisabled,
      isNextButtonDisabled,
      handlePrev,
      setHandlePrevAction,
      handleNext,
      setHandleNextAction,
      handleClose,
      setHandleCloseAction,
      customFooter,
      setCustomFooter,
      additionalFooterButton,
      setAdditionalFooterButton,
      hasError,
      stepperColor,
      sharedData,
      closePanelSteps,
      steps,
    ],
  );

  return (
    <StepperContext.Provider value={context}>
      <Flex direction="column" colorPalette={stepperColor} data-stepper-color={stepperColor ?? ""} data-step={value} {...rootProps}>
        {children}
      </Flex>
    </StepperContext.Provider>
  );
}
