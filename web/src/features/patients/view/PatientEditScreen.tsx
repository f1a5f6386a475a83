import { Flex } from "@chakra-ui/react";
import { useMemo, useState } from "react";
import { useParams } from "react-router";
import { usePatient, useUpdatePatient } from "../../../api/patients/hooks";
import { capitalize } from "../../../app/i18n/letterCase";
import { t } from "../../../app/i18n/t";
import { FormAction } from "../../../ui/drafts/FormAction";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { useFormContext } from "../../../ui/form/formContext";
import { FormProvider } from "../../../ui/form/FormProvider";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { NotFoundPage } from "../../../ui/shell/NotFoundPage";
import { TitleBlock } from "../../../ui/titles/TitleBlock";
import { PatientConverter, patientSchema, type PatientFormValues } from "../records/patientForm";
import { PatientFormFields } from "../register/PatientFormFields";

function EditDialog({ id }: { id: number }) {
  const { form, handleCloseForm } = useFormContext<PatientFormValues>();
  const { navigate } = useAppNavigation();
  const update = useUpdatePatient();
  const [fetchingCpf, setFetchingCpf] = useState(false);
  const ownCpf = (form.formState.defaultValues?.cpf as string | undefined) ?? "";
  const invalid = !form.formState.isValid;

  const save = () =>
    form.handleSubmit(async (values) => {
      try {
        await update.mutateAsync({ updatePatientInput: { id, ...PatientConverter.toApiFormat(values) } });
      } catch {
        // The result dialog shows the failure; what was typed stays.
      }
    })();
  const toList = () => navigate("/patient/list", true);

  return (
    <FullScreenDialog
      open
      confirmButtonLabel="save"
      disabledConfirmButton={invalid || fetchingCpf || update.isPending}
      onConfirm={() => void save()}
      onClose={handleCloseForm}
      onCloseFromIcon={handleCloseForm}
      contentProps={{ "data-testid": "patient-edit-dialog" }}
    >
      <TitleBlock title={capitalize(t("action:edit", { label: t("label:patient") }))} />
      <Flex direction="column" w="full" px={{ base: 4, lg: 8 }}>
        <PatientFormFields currentEditingCpf={ownCpf} disabledCpfValidation={update.isPending || update.isSuccess} onFetchCpf={setFetchingCpf} />
      </Flex>
      <ResultDialog
        isSuccess={update.isSuccess}
        isError={update.isError}
        error={update.error}
        onSubmit={save}
        title={t("success:entityUpdated:title", { entity: t("entity:patient") })}
        message={t("success:entityUpdated:message", { entity: t("entity:patient") })}
        onConfirm={toList}
        onClose={toList}
        noCloseButton
      />
    </FullScreenDialog>
  );
}

/** The patient's own data in an edit dialog, for every profile. */
export function PatientEditScreen() {
  const { id } = useParams();
  const patientId = Number(id);
  const valid = Number.isInteger(patientId) && patientId > 0;
  const query = usePatient({ id: patientId }, { enabled: valid });
  const schema = useMemo(() => patientSchema(FormAction.EDIT), []);
  if (!valid) return <NotFoundPage />;
  if (query.isPending || !query.data) return <LoadingSpinner full h="100vh" />;
  return (
    <FormProvider<PatientFormValues>
      action={FormAction.EDIT}
      formSchema={schema}
      defaultValues={PatientConverter.toFormFormat(query.data)}
      mode="onChange"
      shouldFocusError={false}
      data-testid="patient-edit-screen"
    >
      <EditDialog id={patientId} />
    </FormProvider>
  );
}
