import { Flex } from "@chakra-ui/react";
import { useEffect } from "react";
import { t } from "../../../app/i18n/t";
import { SuccessAnimation } from "../../../ui/animations/animatedIcons";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { useFormContext } from "../../../ui/form/formContext";
import { SuccessTitleBlock } from "../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { EMPTY_MANUAL_LABEL_FORM, type ManualLabelFormValues } from "./manualLabelForm";

/** The end of the road: print the same labels again, leave, or start a new set. */
export function ManualLabelDoneStep() {
  const { form } = useFormContext<ManualLabelFormValues>();
  const { setPrevLabel, setNextLabel, setHandlePrevAction, setHandleNextAction, setIsPrevButtonDisabled, goToPrevStep, resetStep, closePanelSteps } =
    useStepperContext();

  useEffect(() => {
    setPrevLabel("leave");
    setNextLabel("qrcode:manualLabel:createAnother");
    setIsPrevButtonDisabled(false);
    setHandlePrevAction(closePanelSteps);
    setHandleNextAction(() => {
      form.reset(EMPTY_MANUAL_LABEL_FORM);
      resetStep();
    });
  }, [setPrevLabel, setNextLabel, setIsPrevButtonDisabled, setHandlePrevAction, setHandleNextAction, closePanelSteps, form, resetStep]);

  return (
    <Flex direction="column" align="center" gap="10" py="10" data-testid="manual-label-done">
      <SuccessTitleBlock title={t("qrcode:printCompleted")} animatedIcon={<SuccessAnimation />}>
        {t("qrcode:checkPrinterCode")}
      </SuccessTitleBlock>
      <OutlineButton w="full" flex="none" colorPalette="gray" onClick={goToPrevStep} data-testid="manual-label-print-again">
        {t("action:print", { label: t("label:again").toLowerCase() })}
      </OutlineButton>
    </Flex>
  );
}
