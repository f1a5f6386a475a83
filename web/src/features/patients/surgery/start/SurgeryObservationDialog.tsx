import { Flex } from "@chakra-ui/react";
import { useState } from "react";
import { t } from "../../../../app/i18n/t";
import { FullScreenDialog } from "../../../../ui/dialogs/FullScreenDialog";
import { CustomFooter } from "../../../../ui/dialogs/footerSlots";
import { useFormContext } from "../../../../ui/form/formContext";
import type { PatientSurgerySummary } from "../../../../ui/patients/patientSummary";
import { ObservationCloseButton } from "../../observations/ObservationCloseButton";
import { PatientDetailsPanel } from "../../observations/PatientDetailsPanel";
import { UnsavedObservationDialog } from "../../observations/UnsavedObservationDialog";

export type ObservationMode = "text" | "photo";

/** The surgery's observations, typed or photographed; they go with the finish. */
export function SurgeryObservationDialog({ mode, summaryData, onClose }: { mode?: ObservationMode; summaryData: PatientSurgerySummary; onClose: () => void }) {
  const { closeKeyboard } = useFormContext();
  const [unsavedOpen, setUnsavedOpen] = useState(false);
  const close = () => {
    closeKeyboard();
    onClose();
  };
  return (
    <FullScreenDialog open={!!mode} onClose={close} onCloseFromIcon={close} noBackIcon data-testid="surgery-observation-dialog">
      <Flex w="full" px={{ base: 4, lg: 8 }}>
        <PatientDetailsPanel
          patientId={summaryData.patientId}
          triageId={summaryData.triageId}
          summaryData={summaryData}
          isObservationOpen
          isObservationPhotoOpen={mode === "photo"}
          closeObservationDialog={close}
        />
      </Flex>
      <CustomFooter>
        <ObservationCloseButton caption={t("action:close")} onOpenUnsavedDialog={() => setUnsavedOpen(true)} onSave={close} />
        <UnsavedObservationDialog open={unsavedOpen} onClose={() => setUnsavedOpen(false)} />
      </CustomFooter>
    </FullScreenDialog>
  );
}
