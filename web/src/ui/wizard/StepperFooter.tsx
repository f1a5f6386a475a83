import { Flex } from "@chakra-ui/react";
import { translateWithFallback } from "../../app/i18n/translate";
import { ActionButton } from "../buttons/ActionButton";
import { FooterBar } from "../buttons/FooterBar";
import { OutlineButton } from "../buttons/OutlineButton";
import { keepFocusOnMouseDown } from "./keepFocusOnMouseDown";
import { useStepperContext } from "./stepperContext";

/** Previous and next buttons (captions of "action", or full keys) of the current step (or the step's own footer), once the step is ready. */
export function StepperFooter() {
  const {
    isInitialized,
    customFooter,
    additionalFooterButton,
    prevLabel,
    nextLabel,
    isPrevButtonDisabled,
    isNextButtonDisabled,
    handlePrev,
    handleNext,
    goToPrevStep,
    goToNextStep,
  } = useStepperContext();
  if (!isInitialized) return null;
  return (
    <FooterBar as="footer" data-testid="stepper-footer">
      {customFooter ?? (
        <Flex gap={{ base: 6, lg: 10 }} w="full" px={{ base: 0, lg: 10 }}>
          <OutlineButton
            minW="44"
            data-testid="stepper-prev"
            disabled={isPrevButtonDisabled}
            onMouseDown={keepFocusOnMouseDown}
            onClick={() => (handlePrev ?? goToPrevStep)()}
          >
            {translateWithFallback(prevLabel, "action")}
          </OutlineButton>
          <ActionButton
            minW="44"
            data-testid="stepper-next"
            disabled={isNextButtonDisabled}
            onMouseDown={keepFocusOnMouseDown}
            onClick={() => (handleNext ?? goToNextStep)()}
          >
            {translateWithFallback(nextLabel, "action")}
          </ActionButton>
          {additionalFooterButton}
        </Flex>
      )}
    </FooterBar>
  );
}
