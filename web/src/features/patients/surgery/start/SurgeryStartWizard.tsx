import { ClipboardList, Stethoscope } from "lucide-react";
import { useMemo } from "react";
import { useLocation } from "react-router";
import { useSurgery } from "../../../../api/surgery/hooks";
import { t } from "../../../../app/i18n/t";
import { RetryErrorDialog } from "../../../../ui/dialogs/RetryErrorDialog";
import { FormProvider } from "../../../../ui/form/FormProvider";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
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
  const surgeryId = summaryData ? (summaryData.id ?? summaryData.surgery?.id) : undefined;
  // A surgery continued keeps the materials attached before; the wristband's record does not list them.
  const continuing = !!surgeryId && !!summaryData?.surgery?.startedAt;
  const attached = useSurgery({ id: surgeryId ?? 0 }, { enabled: continuing });
  const schema = useMemo(() => (summaryData ? SURGERY_TEAM_SCHEMA.concat(MEDICAL_RECORD_SCHEMA) : SURGERY_TEAM_SCHEMA), [summaryData]);
  const defaultValues = useMemo(() => {
    if (!summaryData) return EMPTY_TEAM;
    const record = summaryData.medicalRecord;
    return {
      ...EMPTY_TEAM,
      ...record,
      id: surgeryId,
      observations: record.observations ?? [],
      currentObservationText: "",
      currentObservationPhoto: null,
      materials: attached.data?.materials ?? [],
    };
  }, [summaryData, surgeryId, attached.data]);
  const steps = useMemo(
    () => [
      { title: t("surgery:teamChecklistStep1"), icon: <ClipboardList />, component: <TeamStep /> },
      { title: t("surgery:teamChecklistStep2"), icon: <Stethoscope />, component: <SurgeryChecklistStep /> },
      { component: <SurgeryFinishedStep /> },
    ],
    [],
  );
  if (continuing && !attached.data) {
    return attached.isError ? (
      <RetryErrorDialog
        open
        error={attached.error}
        onRetry={() => void attached.refetch()}
        onDismiss={() => navigate("/surgery", true)}
        testId="surgery-materials-error"
      />
    ) : (
      <LoadingSpinner full h="100vh" />
    );
  }
  return (
    <SurgeryStartContext.Provider value={state}>
      <FormProvider action="creation" mode="onChange" formSchema={schema} defaultValues={defaultValues as never} shouldFocusError={false}>
        <Stepper steps={steps} confirmBeforeClose onClose={() => navigate("/surgery", true)} />
      </FormProvider>
    </SurgeryStartContext.Provider>
  );
}
