import { Grid } from "@chakra-ui/react";
import { useEffect, type ReactNode } from "react";
import { useFormState } from "react-hook-form";
import { useFormContext } from "../../../../ui/form/formContext";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";

/** A wizard step of form fields: the whole form is checked when it shows, and next waits for it to be valid. */
export function FormFieldsStep({ children }: { children: ReactNode }) {
  const { form } = useFormContext();
  const { isValid } = useFormState({ control: form.control });
  const { setHandlePrevAction, setIsNextButtonDisabled, closePanelSteps } = useStepperContext();

  useEffect(() => {
    void form.trigger();
    setHandlePrevAction(closePanelSteps);
  }, [form, setHandlePrevAction, closePanelSteps]);

  useEffect(() => setIsNextButtonDisabled(!isValid), [isValid, setIsNextButtonDisabled]);

  return (
    // On the kiosk's screen the wizard's own margin is enough: two columns need the room for their placeholders.
    <Grid templateColumns={{ base: "1fr", xl: "1fr 1fr" }} columnGap="8" w="full" px={{ base: 8, lg: 16, xl: 0 }} data-testid="form-fields-step">
      {children}
    </Grid>
  );
}
