import { createContext, useContext, type ReactNode, type SetStateAction } from "react";

/** One step of a wizard, in display order; the last step has no title. */
export interface StepDescriptor {
  title?: string;
  icon?: ReactNode;
  component: ReactNode;
}

export type StepAction = () => void;
export type StepperColor = "green" | "red" | undefined;

export interface StepperContextValue<TShared = unknown> {
  value: number;
  count: number;
  setStep: (index: number) => void;
  goToNextStep: () => void;
  goToPrevStep: () => void;
  resetStep: () => void;
  /** False from each step change until 150 ms later. */
  isInitialized: boolean;
  isStepLoading: boolean;
  setIsStepLoading: (loading: boolean) => void;
  prevLabel: string;
  setPrevLabel: (label: string) => void;
  nextLabel: string;
  setNextLabel: (label: string) => void;
  isPrevButtonDisabled: boolean;
  setIsPrevButtonDisabled: (disabled: boolean) => void;
  isNextButtonDisabled: boolean;
  setIsNextButtonDisabled: (disabled: boolean) => void;
  handlePrev?: StepAction;
  setHandlePrevAction: (action?: StepAction) => void;
  handleNext?: StepAction;
  setHandleNextAction: (action?: StepAction) => void;
  handleClose?: StepAction;
  setHandleCloseAction: (action?: StepAction) => void;
  customFooter?: ReactNode;
  setCustomFooter: (footer?: ReactNode) => void;
  additionalFooterButton?: ReactNode;
  setAdditionalFooterButton: (button?: ReactNode) => void;
  hasError: boolean;
  setHasError: (hasError: boolean) => void;
  stepperColor: StepperColor;
  setStepperColor: (color: StepperColor) => void;
  sharedData: TShared | undefined;
  setSharedData: (value: SetStateAction<TShared | undefined>) => void;
  /** One entry back in the browser history. */
  closePanelSteps: () => void;
  steps: StepDescriptor[];
}

export const StepperContext = createContext<StepperContextValue | undefined>(undefined);

export function useStepperContext<TShared = unknown>(): StepperContextValue<TShared> {
  const value = useContext(StepperContext);
  if (!value) throw new Error("useStepperContext must be used within a StepperProvider");
  return value as StepperContextValue<TShared>;
}
