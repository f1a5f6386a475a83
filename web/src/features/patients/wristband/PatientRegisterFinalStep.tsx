import { Flex, Text } from "@chakra-ui/react";
import { Printer } from "lucide-react";
import { useRef, useState } from "react";
import { t } from "../../../app/i18n/t";
import { SuccessAnimation } from "../../../ui/animations/animatedIcons";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { useWebViewPrint } from "../../../ui/devices/printing/useWebViewPrint";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { TitleBlock } from "../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import type { RegistrationShared } from "../register/registrationShared";
import { PatientReceipt } from "./PatientReceipt";

/** The receipt's block shows this long before the web view's printing starts. */
const RECEIPT_DELAY_MS = 500;

/** Printed: print again, or print the registration receipt. */
export function PatientRegisterFinalStep() {
  const { sharedData, goToPrevStep } = useStepperContext<RegistrationShared>();
  const { goToHome } = useAppNavigation();
  const receipt = useRef<HTMLDivElement>(null);
  const [printingReceipt, setPrintingReceipt] = useState(false);
  const printReceipt = useWebViewPrint({ contentRef: receipt, onAfterPrint: () => setPrintingReceipt(false) });
  const { patient, patientSurgery } = sharedData ?? {};

  const startReceipt = () => {
    if (!patient || !patientSurgery) return;
    setPrintingReceipt(true);
    setTimeout(() => printReceipt(), RECEIPT_DELAY_MS);
  };

  return (
    <FullScreenDialog
      open
      noBackIcon
      animation={false}
      closeButtonLabel="leave"
      onClose={goToHome}
      onCloseFromIcon={goToHome}
      contentProps={{ "data-testid": "patient-register-final" }}
    >
      {printingReceipt ? (
        <Flex direction="column" align="center" gap="6" data-testid="receipt-printing">
          <TitleBlock icon={Printer} title={t("external-material:print:receiptTitle")}>
            {t("common:patientReceiptMessage")}
          </TitleBlock>
          <LoadingSpinner />
        </Flex>
      ) : (
        <Flex direction="column" align="center" gap="6" data-testid="print-completed">
          <TitleBlock animatedIcon={<SuccessAnimation />} title={t("qrcode:printCompleted")}>
            {t("qrcode:printCompletedSuccess")}
          </TitleBlock>
          <Flex align="center" gap="6">
            <OutlineButton onClick={goToPrevStep}>{t("external-material:print:printCodeAgain")}</OutlineButton>
            <Text>{t("common:or")}</Text>
            <OutlineButton onClick={startReceipt}>{t("external-material:print:printReceipt")}</OutlineButton>
          </Flex>
        </Flex>
      )}
      {patient && patientSurgery ? <PatientReceipt ref={receipt} patient={patient} surgery={patientSurgery} /> : null}
    </FullScreenDialog>
  );
}
