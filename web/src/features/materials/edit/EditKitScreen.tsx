import { useParams } from "react-router";
import { useKit, useUpdateKit } from "../../../api/kits/hooks";
import type { UpdateKitInput } from "../../../api/kits/types";
import { DRAFT_STORES } from "../../../ui/drafts/draftStores";
import { FormAction } from "../../../ui/drafts/FormAction";
import { FormProvider } from "../../../ui/form/FormProvider";
import { useFormContext } from "../../../ui/form/formContext";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useHasAdministrativeAccess } from "../../../ui/shell/administrativeAccess";
import { NotFoundPage } from "../../../ui/shell/NotFoundPage";
import { TabbedPage } from "../../../ui/tabs/TabbedPage";
import type { KitFormValues } from "../registration/forms/formValues";
import { KitConverter } from "../registration/forms/KitConverter";
import { KIT_SCHEMA } from "../registration/forms/registrationSchemas";
import { finishedKitItems } from "../registration/kit-items/kitItemRules";
import { EditKitDetailsTab } from "./EditKitDetailsTab";
import { EditKitItemsTab } from "./EditKitItemsTab";
import { EditEntityType, EditPhotoTab } from "../../../ui/devices/camera/EditPhotoTab";
import { UpdateResultDialog } from "./UpdateResultDialog";
import { routeId, useEditDefaults } from "./useEditDefaults";
import { useKitMinimum } from "./useKitMinimum";

/** The kit's photo tab: a new photo is saved only while the kit meets its minimum of items. */
function EditKitPhotoTab() {
  const { canProceed, caption } = useKitMinimum();
  return <EditPhotoTab entity={EditEntityType.KIT} canSave={canProceed} footerLabel={caption} />;
}

function KitTabs({ isSaving }: { isSaving: boolean }) {
  const { handleCloseForm } = useFormContext();
  if (isSaving) return <LoadingSpinner full h="100vh" />;
  return (
    <TabbedPage
      defaultValue="details"
      onClose={handleCloseForm}
      tabs={[
        { value: "details", content: <EditKitDetailsTab /> },
        { value: "photo", content: <EditKitPhotoTab /> },
        { value: "items", content: <EditKitItemsTab /> },
      ]}
    />
  );
}

/** "/edit/kit/<id>": the kit's data, code, photo and items, saved as a whole with `UpdateKit`; unsaved changes kept as a draft. */
export function EditKitScreen() {
  const id = routeId(useParams().id);
  const isAdmin = useHasAdministrativeAccess();
  const query = useKit({ id }, { enabled: id !== undefined && isAdmin, gcTime: 0 });
  const { defaults, notFound } = useEditDefaults(query, KitConverter.toFormFormat);
  const update = useUpdateKit();
  if (!isAdmin || id === undefined || notFound) return <NotFoundPage />;
  if (!defaults) return <LoadingSpinner full h="100vh" request={query} />;
  // Only finished items are the kit's: one left half-way in the add wizard is not sent.
  const save = (values: KitFormValues) =>
    update.mutate({ input: KitConverter.toApiFormat({ ...values, kitItems: finishedKitItems(values.kitItems) }, id) as UpdateKitInput });
  return (
    <FormProvider<KitFormValues>
      formSchema={KIT_SCHEMA}
      action={FormAction.EDIT}
      indexDBStore={DRAFT_STORES.kits}
      getDraftFormValues={KitConverter.toIndexDBFormat}
      mode="onChange"
      defaultValues={defaults}
      onSubmit={save}
      data-testid="edit-kit-screen"
    >
      <KitTabs isSaving={update.isPending} />
      <UpdateResultDialog update={update} entity="kit" />
    </FormProvider>
  );
}
