import { Flex, Text } from "@chakra-ui/react";
import { useEffect, useState } from "react";
import { t } from "../../../../app/i18n/t";
import { SuccessAnimation } from "../../../../ui/animations/animatedIcons";
import { OutlineButton } from "../../../../ui/buttons/OutlineButton";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { SuccessTitleBlock } from "../../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import type { InspectionRecord } from "../inspectionRecord";
import { KitReceiptPrintStep } from "./KitReceiptPrintStep";
import { isKitShared } from "./printMaterials";

const reload = () => window.location.reload();

/** Printing done: print the labels again, print the kits' item lists, or start a new inspection. */
export function InspectionFinalStep() {
  const { sharedData, value, setStep, setStepperColor, setPrevLabel, setNextLabel, setHandlePrevAction, setHandleNextAction, setIsPrevButtonDisabled } =
    useStepperContext<InspectionRecord | InspectionRecord[]>();
  const { goToHome } = useAppNavigation();
  const [receiptMode, setReceiptMode] = useState(false);

  useEffect(() => {
    setStepperColor("green");
    setIsPrevButtonDisabled(false);
    if (receiptMode) {
      setNextLabel("next");
      setHandleNextAction(() => setReceiptMode(false));
      return;
    }
    setPrevLabel("leave");
    setHandlePrevAction(goToHome);
    setNextLabel("newInspection");
    setHandleNextAction(reload);
  }, [receiptMode, goToHome, setStepperColor, setPrevLabel, setNextLabel, setHandlePrevAction, setHandleNextAction, setIsPrevButtonDisabled]);

  if (receiptMode) return <KitReceiptPrintStep onClose={() => setReceiptMode(false)} />;
  // Lower on the kiosk's screen, so both print buttons show above the footer.
  const buttonProps = { size: "2xl", h: { base: "24", xl: "auto" }, py: { base: 8, xl: 4 }, minW: "lg", colorPalette: "gray", fontSize: "2xl" } as const;
  return (
    <Flex direction="column" align="center" gap={{ base: 8, xl: 6 }} py={{ base: 6, xl: 4 }} data-testid="inspection-final">
      <SuccessTitleBlock animatedIcon={<SuccessAnimation />} title={t("qrcode:printCompleted")}>
        {t("qrcode:checkPrinterCode")}
      </SuccessTitleBlock>
      <OutlineButton {...buttonProps} onClick={() => setStep(value - 1)} data-testid="print-again">
        {t("action:print", { label: `QR Code ${t("label:again").toLowerCase()}` })}
      </OutlineButton>
      {isKitShared(sharedData) ? (
        <>
          <Text fontSize="2xl" color="gray.500">
            {t("common:or").toUpperCase()}
          </Text>
          <OutlineButton {...buttonProps} onClick={() => setReceiptMode(true)} data-testid="print-list">
            {t("action:print", { label: t("step:inspection:list").toLowerCase() })}
          </OutlineButton>
        </>
      ) : null}
    </Flex>
  );
}
