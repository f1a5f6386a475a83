import { ClipboardList, Stethoscope } from "lucide-react";
import { useMemo } from "react";
import { useLocation } from "react-router";
import { t } from "../../../../app/i18n/t";
import { FormProvider } from "../../../../ui/form/FormProvider";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { Stepper } from "../../../../ui/wizard/Stepper";
import { MEDICAL_RECORD_SCHEMA, SURGERY_TEAM_SCHEMA } from "../../records/medicalRecordSchema";
import type { SurgeryStartState } from "../surgeryPlaces";
import { SurgeryChecklistStep } from "./SurgeryChecklistStep";
import { SurgeryFinishedStep } from "./SurgeryFinishedStep";
import { SurgeryStartContext } from "./surgeryStartContext";
import { TeamStep } from "./TeamStep";

const EMPTY_TEAM = { surgeonId: [], instrumentalistUsers: [], circulatingUsers: [], cmeUsers: [], assessmentUsers: [], triageUsers: [] };

/** "/surgery/start": the team, the surgery and the closing message of a started surgery. */
export function SurgeryStartWizard() {
  const { navigate } = useAppNavigation();
  const state = (useLocation().state ?? {}) as Partial<SurgeryStartState>;
  const { summaryData } = state;
  const schema = useMemo(() => (summaryData ? SURGERY_TEAM_SCHEMA.concat(MEDICAL_RECORD_SCHEMA) : SURGERY_TEAM_SCHEMA), [summaryData]);
  const defaultValues = useMemo(() => {
    if (!summaryData) return EMPTY_TEAM;
    const record = summaryData.medicalRecord;
    return {
      ...EMPTY_TEAM,
      ...record,
      id: summaryData.id ?? summaryData.surgery?.id,
      observations: record.observations ?? [],
      currentObservationText: "",
      currentObservationPhoto: null,
      materials: [],
    };
  }, [summaryData]);
  const steps = useMemo(
    () => [
      { title: t("surgery:teamChecklistStep1"), icon: <ClipboardList />, component: <TeamStep /> },
      { title: t("surgery:teamChecklistStep2"), icon: <Stethoscope />, component: <SurgeryChecklistStep /> },
      { component: <SurgeryFinishedStep /> },
    ],
    [],
  );
  return (
    <SurgeryStartContext.Provider value={state}>
      <FormProvider action="creation" mode="onChange" formSchema={schema} defaultValues={defaultValues as never} shouldFocusError={false}>
        <Stepper steps={steps} confirmBeforeClose onClose={() => navigate("/surgery", true)} />
      </FormProvider>
    </SurgeryStartContext.Provider>
  );
}
