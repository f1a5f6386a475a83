import { Flex } from "@chakra-ui/react";
import { useEffect } from "react";
import { t } from "../../../../app/i18n/t";
import { SuccessAnimation } from "../../../../ui/animations/animatedIcons";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { SuccessTitleBlock } from "../../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";

/** The surgery recorded: back is closed, "Finalizar" returns to the surgery screen. */
export function SurgeryFinishedStep() {
  const { navigate } = useAppNavigation();
  const { setIsPrevButtonDisabled, setNextLabel, setHandleNextAction } = useStepperContext();
  useEffect(() => {
    setIsPrevButtonDisabled(true);
    setNextLabel(t("action:finish", { label: "" }).trim());
    setHandleNextAction(() => navigate("/surgery", true));
  }, [navigate, setIsPrevButtonDisabled, setNextLabel, setHandleNextAction]);
  return (
    <Flex direction="column" align="center" w="full" pt="10" data-testid="surgery-finished-step">
      <SuccessTitleBlock title={t("success:surgeryFinished:title")} animatedIcon={<SuccessAnimation />}>
        {t("success:surgeryFinished:message")}
      </SuccessTitleBlock>
    </Flex>
  );
}
