import { Flex } from "@chakra-ui/react";
import { Printer } from "lucide-react";
import { useEffect } from "react";
import { t } from "../../../app/i18n/t";
import { usePrinters } from "../../../ui/devices/printing/usePrinters";
import { TitleBlock } from "../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import type { RegistrationShared } from "../register/registrationShared";
import { WristbandPrinter } from "./WristbandPrinter";

/** Prints the new patient's wristband, then moves to the final step. */
export function WristbandStep() {
  const { sharedData, setIsPrevButtonDisabled, setIsNextButtonDisabled, setNextLabel, setHandleNextAction, setStepperColor, goToNextStep, closePanelSteps } =
    useStepperContext<RegistrationShared>();
  const printers = usePrinters(true);
  // A listing that failed is no empty list: the step shows the failure and offers no finish.
  const noPrinter = printers.isFetched && !printers.isFetching && !printers.fetchingError && printers.printersList.length === 0;

  useEffect(() => {
    setIsPrevButtonDisabled(true);
    setStepperColor("green");
  }, [setIsPrevButtonDisabled, setStepperColor]);
  useEffect(() => {
    setIsNextButtonDisabled(!noPrinter);
    if (noPrinter) {
      setNextLabel("finish");
      setHandleNextAction(() => closePanelSteps());
    }
  }, [noPrinter, setIsNextButtonDisabled, setNextLabel, setHandleNextAction, closePanelSteps]);

  const { patient, patientSurgery } = sharedData ?? {};
  if (!patient || !patientSurgery) {
    return (
      <Flex justify="center" py="10" data-testid="wristband-missing">
        <TitleBlock icon={Printer} title={t("qrcode:printing")}>
          {t("patient:print:missingData")}
        </TitleBlock>
      </Flex>
    );
  }
  return (
    <WristbandPrinter
      patient={patient}
      surgery={patientSurgery}
      printers={printers}
      print={printers.printWristband}
      onPrinted={goToNextStep}
      showListingError={false}
    />
  );
}
