import { useParams } from "react-router";
import { t } from "../../../app/i18n/t";
import { EditEntityType, EditPhotoTab } from "../../../ui/devices/camera/EditPhotoTab";
import { FormProvider } from "../../../ui/form/FormProvider";
import { useFormContext } from "../../../ui/form/formContext";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { NotFoundPage } from "../../../ui/shell/NotFoundPage";
import { TabbedPage } from "../../../ui/tabs/TabbedPage";
import { useDetailsFooter } from "../../../ui/tabs/useDetailsFooter";
import { EQUIPMENT_SCHEMA, type EquipmentFormValues } from "../data/equipmentSchema";
import { EquipmentFormFields } from "../EquipmentFormFields";
import { useEquipmentEdit } from "./useEquipmentEdit";

function DetailsTab() {
  useDetailsFooter();
  return <EquipmentFormFields />;
}

function EditTabs() {
  const { handleCloseForm } = useFormContext();
  return (
    <TabbedPage
      defaultValue="details"
      onClose={handleCloseForm}
      tabs={[
        { value: "details", content: <DetailsTab /> },
        { value: "photo", content: <EditPhotoTab entity={EditEntityType.EQUIPMENT} /> },
      ]}
    />
  );
}

/** Edits an equipment's data and photo. */
export function EditEquipmentScreen() {
  const { id } = useParams();
  const { goBack } = useAppNavigation();
  const edit = useEquipmentEdit(id);
  // A failed load is no missing equipment: it shows its error and retry.
  if (edit.isFetched && !edit.isFetching && !edit.request.isError && !edit.data) return <NotFoundPage />;
  if (!edit.defaultValues) return <LoadingSpinner full h="100vh" request={edit.request} />;
  return (
    <FormProvider<EquipmentFormValues>
      action="edition"
      defaultValues={edit.defaultValues}
      formSchema={EQUIPMENT_SCHEMA}
      mode="onChange"
      onSubmit={edit.handleSubmit}
    >
      <EditTabs />
      <ResultDialog
        isSuccess={edit.response.isSuccess}
        isError={edit.response.isError}
        error={edit.response.error}
        title={t("success:entityUpdated:title", { entity: "equipment" })}
        message={t("success:entityUpdated:message", { entity: "equipment" })}
        onConfirm={goBack}
        noCloseButton
      />
    </FormProvider>
  );
}
