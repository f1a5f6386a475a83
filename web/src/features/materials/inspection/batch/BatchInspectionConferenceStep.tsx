import { Flex } from "@chakra-ui/react";
import { useEffect } from "react";
import { t } from "../../../../app/i18n/t";
import { TransText } from "../../../../app/i18n/TransText";
import { SuccessAnimation } from "../../../../ui/animations/animatedIcons";
import { SuccessTitleBlock } from "../../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { useBatchKits } from "./useBatchKits";

/** Every kit conferred: with or without divergence, then on to the labels. */
export function BatchInspectionConferenceStep() {
  const { setStepperColor, setNextLabel, setIsNextButtonDisabled } = useStepperContext();
  const { checkedKits } = useBatchKits();
  const divergent = checkedKits.some((kit) => kit.hasDivergence);

  useEffect(() => {
    setStepperColor("green");
    setIsNextButtonDisabled(false);
    setNextLabel(t("action:print", { label: t("common:qrCode") }));
  }, [setStepperColor, setIsNextButtonDisabled, setNextLabel]);

  return (
    <Flex direction="column" align="center" py="6" data-testid="batch-conference">
      <SuccessTitleBlock animatedIcon={<SuccessAnimation />} title={t("inspection:completed", { status: divergent ? "divergence" : "success" })}>
        <TransText i18nKey="inspection:batch:kitsConferred" />
      </SuccessTitleBlock>
    </Flex>
  );
}
