import { CircleAlert } from "lucide-react";
import { useNavigate } from "react-router";
import type { Patient } from "../../../api/fragments/patients";
import { t } from "../../../app/i18n/t";
import { MessageDialog } from "../../../ui/dialogs/MessageDialog";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import { useFormContext } from "../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS, setFormValues } from "../../../ui/form/setValueOptions";
import { PatientCard } from "../../../ui/patients/PatientCard";
import { PatientConverter, type PatientFormValues } from "../records/patientForm";

/** A CPF already known: copy an expired registration, or point to the active one. */
export function CpfLookUpDialogs({ patient, registering, onForget }: { patient: Patient; registering: boolean; onForget: () => void }) {
  const { form } = useFormContext<PatientFormValues>();
  const navigate = useNavigate();
  const clearCpf = () => {
    form.setValue("cpf", "", DEFAULT_SET_VALUE_OPTIONS);
    onForget();
  };

  if (patient.expiredAt && registering) {
    return (
      <MessageDialog
        open
        icon={CircleAlert}
        title={t("patient:previousRegistration:title")}
        message="patient:previousRegistration:fillData"
        closeButtonLabel="cancel"
        confirmButtonLabel="confirm"
        onClose={clearCpf}
        onCloseFromIcon={clearCpf}
        onConfirm={() => {
          setFormValues(form, PatientConverter.toFormFormat(patient) as unknown as Record<string, unknown>, DEFAULT_SET_VALUE_OPTIONS);
          void form.trigger();
          onForget();
        }}
        contentProps={{ "data-testid": "cpf-expired-dialog" }}
      >
        <PatientCard patient={patient} maxW="3xl" />
      </MessageDialog>
    );
  }
  return (
    <ErrorDialog
      open
      title={t("patient:previousRegistration:title")}
      message="patient:previousRegistration:activeRegister"
      closeButtonLabel="close"
      confirmButtonLabel={t("action:view", { label: t("label:patient") })}
      onClose={clearCpf}
      onCloseFromIcon={clearCpf}
      onConfirm={() => void navigate(`/patient/view/${patient.id}`)}
      contentProps={{ "data-testid": "cpf-active-dialog" }}
    >
      <PatientCard patient={patient} maxW="3xl" borderColor="red.500" />
    </ErrorDialog>
  );
}
