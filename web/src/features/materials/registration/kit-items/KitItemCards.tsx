import { Grid } from "@chakra-ui/react";
import { ImageCard } from "../../../../ui/devices/camera/ImageCard";
import type { KitItemFormValues } from "../forms/formValues";

/** The kit items as photo cards, each with a preview of all of them; edit and delete when given. */
export function KitItemCards({
  items,
  onEdit,
  onDelete,
}: {
  items: KitItemFormValues[];
  onEdit?: (index: number) => void;
  onDelete?: (index: number) => void;
}) {
  const previews = items.map((item) => ({ name: item.name, photo: item.photo ?? item.originalPhoto ?? undefined }));
  return (
    <Grid
      templateColumns={{ base: "repeat(2, 1fr)", md: items.length >= 3 ? "repeat(3, 1fr)" : "repeat(2, 1fr)", xl: "repeat(4, 1fr)" }}
      gap="8"
      w="full"
      justifyItems="center"
      data-testid="kit-item-cards"
    >
      {items.map((item, index) => (
        <ImageCard
          key={`${index}-${item.name ?? ""}`}
          image={item.photo ?? item.originalPhoto}
          title={item.name}
          withQRCode={!!item.barcode}
          index={index}
          previewItems={previews}
          onEdit={onEdit ? () => onEdit(index) : undefined}
          onDelete={onDelete ? () => onDelete(index) : undefined}
        />
      ))}
    </Grid>
  );
}
