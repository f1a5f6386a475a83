import { Flex } from "@chakra-ui/react";
import { TicketX } from "lucide-react";
import { useState } from "react";
import type { Patient } from "../../../api/fragments/patients";
import { t } from "../../../app/i18n/t";
import { TransText } from "../../../app/i18n/TransText";
import { usePrinters } from "../../../ui/devices/printing/usePrinters";
import { SuccessDialog } from "../../../ui/dialogs/StatusDialogs";
import { currentSurgeryOf } from "../../../ui/patients/PatientCard";
import { TitleBlock } from "../../../ui/titles/TitleBlock";
import { WristbandPrinter } from "./WristbandPrinter";

/** The patient page's wristband: printed again at any time. */
export function WristbandTab({ patient }: { patient: Patient }) {
  const printers = usePrinters(true);
  const [printed, setPrinted] = useState(false);
  const surgery = currentSurgeryOf(patient);
  if (!surgery) {
    return (
      <Flex justify="center" py="10" data-testid="wristband-unavailable">
        <TitleBlock icon={TicketX} title={t("patient:wristbandUnavailbale:title")}>
          <TransText i18nKey="patient:wristbandUnavailbale:description" />
        </TitleBlock>
      </Flex>
    );
  }
  return (
    <>
      <WristbandPrinter
        patient={patient}
        surgery={surgery}
        printers={printers}
        print={printers.printWristbandAsZPL}
        onPrinted={() => setPrinted(true)}
        showListingError
      />
      <SuccessDialog
        open={printed}
        noCloseButton
        title="qrcode:printCompleted"
        message="qrcode:printCompletedSuccess"
        onConfirm={() => setPrinted(false)}
        onCloseFromIcon={() => setPrinted(false)}
        contentProps={{ "data-testid": "wristband-printed" }}
      />
    </>
  );
}
