import { Flex } from "@chakra-ui/react";
import { useEffect, type ReactNode } from "react";
import { useFormContext } from "../../ui/form/formContext";
import { useStepperContext } from "../../ui/wizard/stepperContext";

/** A form step of a wizard: next follows the whole form's validity, back closes the wizard. */
export function FormStepFrame({ children }: { children?: ReactNode }) {
  const { form } = useFormContext();
  const { setIsNextButtonDisabled, setHandlePrevAction, setIsPrevButtonDisabled, closePanelSteps } = useStepperContext();
  const { isValid } = form.formState;

  useEffect(() => {
    void form.trigger();
    // Once, when the step opens: the form's validity is known from then on.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  useEffect(() => setIsNextButtonDisabled(!isValid), [isValid, setIsNextButtonDisabled]);
  useEffect(() => {
    setIsPrevButtonDisabled(false);
    setHandlePrevAction(closePanelSteps);
  }, [closePanelSteps, setHandlePrevAction, setIsPrevButtonDisabled]);

  return (
    <Flex direction="column" justify="flex-start" gap="2" w="full" pt="6" data-testid="form-step-frame">
      {children}
    </Flex>
  );
}
