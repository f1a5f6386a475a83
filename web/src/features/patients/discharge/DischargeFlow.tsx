import { useState } from "react";
import { useDischargeSurgery } from "../../../api/surgery/hooks";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { dischargeInput, type DischargeFormValues, type DischargeSignatureValues } from "./dischargeSchema";
import { DischargeForm } from "./DischargeForm";
import { DischargeTermsDialog } from "./DischargeTermsDialog";

export interface DischargeSelection {
  patientId: number;
  triageId: number;
  summaryData: PatientSurgerySummary;
}

export interface DischargeFlowProps {
  selectedItem: DischargeSelection;
  onDischargeClose?: () => void;
  onClose?: () => void;
}

/** Vital signs, then the companion's term and signature; a discharged surgery opens its signed term read-only. */
export function DischargeFlow({ selectedItem, onDischargeClose, onClose }: DischargeFlowProps) {
  const { summaryData } = selectedItem;
  const { surgery } = summaryData;
  const discharged = !!surgery?.dischargedAt;
  const [formValues, setFormValues] = useState<DischargeFormValues>();
  const [termOpen, setTermOpen] = useState(discharged);
  const discharge = useDischargeSurgery();
  if (!surgery?.startedAt) return null;

  const send = (term: DischargeSignatureValues) => {
    if (discharged || !formValues) return;
    discharge.mutate({ input: dischargeInput(summaryData.id ?? surgery.id, formValues, term) });
  };
  const closeTerm = () => {
    if (discharged && onClose) return onClose();
    setTermOpen(false);
  };
  const acknowledge = () => {
    discharge.reset();
    onDischargeClose?.();
  };

  return (
    <>
      {!termOpen ? (
        <DischargeForm
          summaryData={summaryData}
          values={formValues}
          onSubmit={(values) => {
            setFormValues(values);
            setTermOpen(true);
          }}
        />
      ) : null}
      <DischargeTermsDialog
        summaryData={summaryData}
        responseDischarge={discharge}
        isDischarged={discharged}
        open={termOpen}
        onClose={closeTerm}
        onSubmit={send}
        onConfirm={acknowledge}
      />
    </>
  );
}
