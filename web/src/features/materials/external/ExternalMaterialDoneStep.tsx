import { Flex, Text } from "@chakra-ui/react";
import { t } from "../../../app/i18n/t";
import { SuccessAnimation } from "../../../ui/animations/animatedIcons";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { SuccessTitleBlock } from "../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { ExternalMaterialWizardStep } from "./externalMaterialSteps";

/** The end of the registration: print the tag again, print the receipt, or leave. */
export function ExternalMaterialDoneStep() {
  const { setStep } = useStepperContext();
  const { goToHome } = useAppNavigation();
  return (
    <FullScreenDialog
      open
      noBackIcon
      animation={false}
      closeButtonLabel="leave"
      onClose={goToHome}
      onCloseFromIcon={goToHome}
      contentProps={{ "data-testid": "external-material-done" }}
    >
      <Flex direction="column" align="center" gap="10">
        <SuccessTitleBlock title={t("qrcode:printCompleted")} animatedIcon={<SuccessAnimation />}>
          {t("qrcode:printCompletedSuccess")}
        </SuccessTitleBlock>
        <OutlineButton flex="none" minW="80" onClick={() => setStep(ExternalMaterialWizardStep.PRINT_TAG)}>
          {t("external-material:print:printCodeAgain")}
        </OutlineButton>
        <Text fontSize="xl">{t("common:or")}</Text>
        <OutlineButton flex="none" minW="80" onClick={() => setStep(ExternalMaterialWizardStep.PRINT_LIST)}>
          {t("external-material:print:printReceipt")}
        </OutlineButton>
      </Flex>
    </FullScreenDialog>
  );
}
