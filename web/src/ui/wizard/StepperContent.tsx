import { Box, Flex, Spinner } from "@chakra-ui/react";
import { LoadingSpinner } from "../LoadingSpinner";
import { useStepperContext } from "./stepperContext";

/** The current step's screen, mounted only once the step is ready; hidden (still mounted) while it loads. */
export function StepperContent() {
  const { steps, value, isInitialized, isStepLoading } = useStepperContext();
  const step = steps[value];
  if (!isInitialized || !step) {
    return (
      <Flex flex="1" align="center" justify="center" data-testid="stepper-waiting">
        <Spinner size="sm" />
      </Flex>
    );
  }
  return (
    <Flex flex="1" direction="column" minH="0" position="relative">
      {isStepLoading ? <LoadingSpinner full data-testid="stepper-loading" /> : null}
      <Box
        key={value}
        data-testid="stepper-step"
        data-step-index={value}
        flex="1"
        overflowY="auto"
        px={{ base: 6, xl: 10 }}
        display={isStepLoading ? "none" : "flex"}
        flexDirection="column"
      >
        {step.component}
      </Box>
    </Flex>
  );
}
