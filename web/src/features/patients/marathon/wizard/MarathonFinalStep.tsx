import { Flex } from "@chakra-ui/react";
import { capitalize } from "../../../../app/i18n/letterCase";
import { t } from "../../../../app/i18n/t";
import { SuccessAnimation } from "../../../../ui/animations/animatedIcons";
import { OutlineButton } from "../../../../ui/buttons/OutlineButton";
import { TitleBlock } from "../../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { useLeaveHomeControls } from "./useLeaveHomeControls";

/** The receipt printed: leave, or go back to print it again. */
export function MarathonFinalStep() {
  const { goToPrevStep } = useStepperContext();
  useLeaveHomeControls();
  return (
    <Flex direction="column" align="center" gap="8" w="full" pt="10" data-testid="marathon-final-step">
      <TitleBlock title={t("qrcode:printCompleted")} animatedIcon={<SuccessAnimation />}>
        {t("qrcode:printCompletedSuccess")}
      </TitleBlock>
      <OutlineButton flex="none" minW="72" onClick={goToPrevStep} data-testid="marathon-print-again">
        {capitalize(t("action:print", { label: t("label:again") }))}
      </OutlineButton>
    </Flex>
  );
}
