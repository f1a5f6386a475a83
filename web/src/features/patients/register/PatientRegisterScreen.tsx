import { ClipboardList, ListChecks, Tag } from "lucide-react";
import { useMemo } from "react";
import { useSessionContext } from "../../../app/session/sessionContext";
import { t } from "../../../app/i18n/t";
import { FormAction } from "../../../ui/drafts/FormAction";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import { useFormContext } from "../../../ui/form/formContext";
import { FormProvider } from "../../../ui/form/FormProvider";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { Stepper } from "../../../ui/wizard/Stepper";
import { PATIENT_FORM_DEFAULTS, patientSchema, type PatientFormValues } from "../records/patientForm";
import { PatientRegisterFinalStep } from "../wristband/PatientRegisterFinalStep";
import { WristbandStep } from "../wristband/WristbandStep";
import { PatientInformationStep } from "./PatientInformationStep";
import { SurgeryTypeStep } from "./SurgeryTypeStep";

// Fixed texts of the refusal: they do not follow the language.
const NOT_STARTED_TITLE = "Mutirão não iniciado";
const NOT_STARTED_MESSAGE = " Um mutirão deve ser iniciado para cadastrar pacientes e cirurgias";

function PatientRegisterWizard() {
  const { handleCloseForm } = useFormContext();
  return (
    <Stepper
      onClose={handleCloseForm}
      steps={[
        { title: t("step:common:information"), icon: <ClipboardList />, component: <PatientInformationStep /> },
        { title: t("step:common:medicalRecord"), icon: <ListChecks />, component: <SurgeryTypeStep /> },
        { title: t("step:common:wristband"), icon: <Tag />, component: <WristbandStep /> },
        { component: <PatientRegisterFinalStep /> },
      ]}
    />
  );
}

/** Registers a patient with one surgery, only while the current marathon has started. */
export function PatientRegisterScreen() {
  const { currentSurgeryMarathon } = useSessionContext();
  const { goToHome } = useAppNavigation();
  const schema = useMemo(() => patientSchema(FormAction.CREATE), []);
  if (!currentSurgeryMarathon?.startedAt) {
    return (
      <ErrorDialog
        open
        noCloseIcon
        noCloseButton
        title={NOT_STARTED_TITLE}
        message={NOT_STARTED_MESSAGE}
        confirmButtonLabel="leave"
        onConfirm={goToHome}
        onCloseFromIcon={goToHome}
        contentProps={{ "data-testid": "marathon-not-started" }}
      />
    );
  }
  return (
    <FormProvider<PatientFormValues>
      action={FormAction.CREATE}
      formSchema={schema}
      defaultValues={PATIENT_FORM_DEFAULTS}
      mode="onChange"
      shouldFocusError={false}
      data-testid="patient-register-screen"
    >
      <PatientRegisterWizard />
    </FormProvider>
  );
}
