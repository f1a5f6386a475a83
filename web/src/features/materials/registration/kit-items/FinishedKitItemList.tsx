import { Flex, Heading } from "@chakra-ui/react";
import { useState } from "react";
import { t } from "../../../../app/i18n/t";
import { ErrorDialog } from "../../../../ui/dialogs/StatusDialogs";
import { useFormContext } from "../../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../../ui/form/setValueOptions";
import type { KitItemFormValues } from "../forms/formValues";
import { KitItemCards } from "./KitItemCards";

export interface FinishedKitItemListProps {
  finishedItems: KitItemFormValues[];
  onDelete: () => void;
  onEdit: (index: number) => void;
}

/** The items already finished, under the code dialog; deleting one asks first. */
export function FinishedKitItemList({ finishedItems, onDelete, onEdit }: FinishedKitItemListProps) {
  const { form } = useFormContext();
  const [deleting, setDeleting] = useState<number>();
  const entity = t("entity:item");

  const confirmDelete = () => {
    form.setValue("kitItems", finishedItems.filter((_, index) => index !== deleting), DEFAULT_SET_VALUE_OPTIONS);
    setDeleting(undefined);
    onDelete();
  };

  return (
    <Flex direction="column" gap="6" w="full" px={{ base: 8, lg: 16 }} data-testid="finished-kit-items">
      <Heading size="2xl">{t("common:alreadyRegistered", { entity: t("label:items") })}</Heading>
      <KitItemCards items={finishedItems} onEdit={onEdit} onDelete={setDeleting} />
      <ErrorDialog
        open={deleting !== undefined}
        title={t("action:delete", { label: entity })}
        message={t("action:deleteConfirmationWithEntity", { entity })}
        confirmButtonLabel={t("action:delete", { label: "" }).trim()}
        closeButtonLabel="back"
        onConfirm={confirmDelete}
        onClose={() => setDeleting(undefined)}
        onCloseFromIcon={() => setDeleting(undefined)}
        data-testid="delete-kit-item-dialog"
      />
    </Flex>
  );
}
