import { Flex } from "@chakra-ui/react";
import { useCallback, useState } from "react";
import { useFormContext } from "../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import type { KitFormValues } from "../registration/forms/formValues";
import { FinishedKitItemList } from "../registration/kit-items/FinishedKitItemList";
import { finishedKitItems } from "../registration/kit-items/kitItemRules";
import { AddKitItemDialog } from "./AddKitItemDialog";
import { EditKitItemDialog } from "./EditKitItemDialog";
import { useDetailsFooter } from "./useDetailsFooter";
import { useKitMinimum } from "./useKitMinimum";

/** The kit's items: add, change and delete; save waits for the minimum of items. */
export function EditKitItemsTab() {
  const { form } = useFormContext<KitFormValues>();
  const { canProceed, caption } = useKitMinimum();
  useDetailsFooter({ canSave: canProceed, footerLabel: caption });
  const [editing, setEditing] = useState<number>();
  const finished = finishedKitItems(form.watch("kitItems"));
  // An item left half-way in the add wizard is dropped from the list.
  const refresh = useCallback(() => form.setValue("kitItems", finishedKitItems(form.getValues("kitItems")), DEFAULT_SET_VALUE_OPTIONS), [form]);

  return (
    <Flex direction="column" align="center" gap="8" w="full" data-testid="edit-kit-items">
      <FinishedKitItemList finishedItems={finished} onDelete={refresh} onEdit={setEditing} />
      <AddKitItemDialog onClose={refresh} />
      {editing !== undefined ? (
        <EditKitItemDialog
          indexItem={editing}
          open
          onClose={() => {
            setEditing(undefined);
            refresh();
          }}
        />
      ) : null}
    </Flex>
  );
}
