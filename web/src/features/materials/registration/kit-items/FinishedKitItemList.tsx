import { Flex, Heading } from "@chakra-ui/react";
import { useState } from "react";
import { t } from "../../../../app/i18n/t";
import { useFormContext } from "../../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../../ui/form/setValueOptions";
import type { KitItemFormValues } from "../forms/formValues";
import { DeleteKitItemDialog } from "./DeleteKitItemDialog";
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

  const confirmDelete = () => {
    form.setValue(
      "kitItems",
      finishedItems.filter((_, index) => index !== deleting),
      DEFAULT_SET_VALUE_OPTIONS,
    );
    setDeleting(undefined);
    onDelete();
  };

  return (
    <Flex direction="column" gap="6" w="full" px={{ base: 8, lg: 16 }} data-testid="finished-kit-items">
      <Heading size="2xl">{t("common:alreadyRegistered", { entity: t("label:items") })}</Heading>
      <KitItemCards items={finishedItems} onEdit={onEdit} onDelete={setDeleting} />
      <DeleteKitItemDialog open={deleting !== undefined} onConfirm={confirmDelete} onClose={() => setDeleting(undefined)} />
    </Flex>
  );
}
