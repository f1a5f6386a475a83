import { Grid } from "@chakra-ui/react";
import { useParams } from "react-router";
import { useItem, useUpdateItem } from "../../../api/items/hooks";
import { DRAFT_STORES } from "../../../ui/drafts/draftStores";
import { FormAction } from "../../../ui/drafts/FormAction";
import { FormProvider } from "../../../ui/form/FormProvider";
import { useFormContext } from "../../../ui/form/formContext";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useHasAdministrativeAccess } from "../../../ui/shell/administrativeAccess";
import { NotFoundPage } from "../../../ui/shell/NotFoundPage";
import { TabbedPage } from "../../../ui/tabs/TabbedPage";
import type { ItemFormValues } from "../registration/forms/formValues";
import { ItemConverter } from "../registration/forms/ItemConverter";
import { ITEM_SCHEMA } from "../registration/forms/registrationSchemas";
import { ItemFormFields } from "../registration/item/ItemFormFields";
import { EditEntityType, EditPhotoTab } from "../../../ui/devices/camera/EditPhotoTab";
import { UpdateResultDialog } from "./UpdateResultDialog";
import { routeId, useEditDefaults } from "./useEditDefaults";
import { useDetailsFooter } from "../../../ui/tabs/useDetailsFooter";

function ItemDetailsTab() {
  useDetailsFooter();
  return (
    <Grid templateColumns={{ base: "1fr", xl: "1fr 1fr" }} columnGap="8" w="full" data-testid="edit-item-details">
      <ItemFormFields />
    </Grid>
  );
}

function ItemTabs() {
  const { handleCloseForm } = useFormContext();
  return (
    <TabbedPage
      defaultValue="details"
      onClose={handleCloseForm}
      tabs={[
        { value: "details", content: <ItemDetailsTab /> },
        { value: "photo", content: <EditPhotoTab entity={EditEntityType.ITEM} /> },
      ]}
    />
  );
}

/** "/edit/item/<id>": the item's data and photo, saved with `UpdateItem`; unsaved changes kept as a draft. */
export function EditItemScreen() {
  const id = routeId(useParams().id);
  const isAdmin = useHasAdministrativeAccess();
  const query = useItem({ id }, { enabled: id !== undefined && isAdmin, gcTime: 0 });
  const { defaults, notFound } = useEditDefaults(query, ItemConverter.toFormFormat);
  const update = useUpdateItem();
  if (!isAdmin || id === undefined || notFound) return <NotFoundPage />;
  if (!defaults) return <LoadingSpinner full h="100vh" request={query} />;
  const save = async (values: ItemFormValues) => {
    const input = (await ItemConverter.toApiFormat(values, id)) as Parameters<typeof update.mutate>[0]["input"];
    update.mutate({ input });
  };
  return (
    <FormProvider<ItemFormValues>
      formSchema={ITEM_SCHEMA}
      action={FormAction.EDIT}
      indexDBStore={DRAFT_STORES.items}
      mode="onChange"
      defaultValues={defaults}
      onSubmit={save}
      data-testid="edit-item-screen"
    >
      <ItemTabs />
      <UpdateResultDialog update={update} entity="item" />
    </FormProvider>
  );
}
