import { Box, Flex } from "@chakra-ui/react";
import { useEffect, useRef, useState } from "react";
import { t } from "../../../../app/i18n/t";
import { useSessionContext } from "../../../../app/session/sessionContext";
import { PrintingAnimation } from "../../../../ui/animations/animatedIcons";
import { OutlineButton } from "../../../../ui/buttons/OutlineButton";
import { useWebViewPrint } from "../../../../ui/devices/printing/useWebViewPrint";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { TitleBlock } from "../../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import type { MarathonAction } from "../marathonRules";
import { MarathonReceipt } from "./MarathonReceipt";
import { useLeaveHomeControls } from "./useLeaveHomeControls";

/** Offers the receipt through the web view's printing; the final step follows once the print dialog closes. */
export function MarathonPrintStep({ action }: { action: MarathonAction }) {
  const { refetchCurrentSurgeryMarathon } = useSessionContext();
  const { goToNextStep } = useStepperContext();
  const [printing, setPrinting] = useState(false);
  const [refreshed, setRefreshed] = useState(false);
  const receipt = useRef<HTMLDivElement>(null);
  useLeaveHomeControls();

  // The receipt shows the marathon as the back-end has it after the start or finish, so
  // printing is offered only once that answer is in: a receipt printed earlier would lack
  // the date the start has just set.
  useEffect(() => {
    let mounted = true;
    void refetchCurrentSurgeryMarathon().finally(() => {
      if (mounted) setRefreshed(true);
    });
    return () => {
      mounted = false;
    };
  }, [refetchCurrentSurgeryMarathon]);

  const print = useWebViewPrint({
    contentRef: receipt,
    onBeforePrint: async () => setPrinting(true),
    onAfterPrint: () => goToNextStep(),
  });

  return (
    <Flex direction="column" align="center" gap="8" w="full" pt="10" data-testid="marathon-print-step" data-printing={printing ? "true" : "false"}>
      <TitleBlock title={printing ? t("marathon:printingReceipt") : undefined} animatedIcon={<PrintingAnimation />}>
        {t(printing ? "marathon:printingReceiptMessage" : "marathon:printReceiptMessage")}
      </TitleBlock>
      {printing || !refreshed ? (
        <LoadingSpinner full data-testid="marathon-print-waiting" />
      ) : (
        <OutlineButton flex="none" minW="72" onClick={() => print()} data-testid="marathon-print-receipt">
          {t("marathon:printReceipt")}
        </OutlineButton>
      )}
      <Box display="none">
        <MarathonReceipt ref={receipt} action={action} />
      </Box>
    </Flex>
  );
}
