import { Button } from "@chakra-ui/react";
import { useState } from "react";
import { t } from "../../../app/i18n/t";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { CustomFooter } from "../../../ui/dialogs/footerSlots";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { DischargeFlow } from "../discharge/DischargeFlow";
import { DISCHARGE_FORM_ID } from "../discharge/dischargeSchema";
import { SurgeryDetailsPanel } from "../surgery-details/SurgeryDetailsPanel";

/** One surgery of the patient's page, with its discharge term. */
export function SurgeryDialog({ summary, onClose }: { summary: PatientSurgerySummary; onClose: () => void }) {
  const [discharging, setDischarging] = useState(false);
  const { surgery } = summary;
  const canSubmitForm = discharging && !surgery.dischargedAt && !!surgery.startedAt;
  return (
    <FullScreenDialog open onClose={onClose} onCloseFromIcon={onClose} view={discharging} contentProps={{ "data-testid": "surgery-dialog" }}>
      {discharging ? (
        <DischargeFlow
          selectedItem={{ patientId: summary.patientId, triageId: summary.triageId, summaryData: summary }}
          onClose={() => setDischarging(false)}
          onDischargeClose={onClose}
        />
      ) : (
        <SurgeryDetailsPanel summaryData={summary} />
      )}
      <CustomFooter>
        <OutlineButton onClick={discharging ? () => setDischarging(false) : onClose}>{t("action:leave")}</OutlineButton>
        {canSubmitForm ? (
          // A button of its own, not the one that opened the form turned into a submit under the same tap.
          <Button key="discharge-next" type="submit" form={DISCHARGE_FORM_ID} colorPalette="green" size="2xl" data-testid="discharge-next">
            {t("action:next")}
          </Button>
        ) : !discharging ? (
          <Button key="discharge-terms-button" colorPalette="yellow" size="2xl" onClick={() => setDischarging(true)} data-testid="discharge-terms-button">
            {t("surgery:dischargeTerms:title")}
          </Button>
        ) : null}
      </CustomFooter>
    </FullScreenDialog>
  );
}
