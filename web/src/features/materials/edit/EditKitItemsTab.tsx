import { Box, Flex } from "@chakra-ui/react";
import { useCallback, useEffect, useState } from "react";
import type { MaterialRecord } from "../../../ui/cards/materialRecord";
import { ImageCard } from "../../../ui/devices/camera/ImageCard";
import { useFormContext } from "../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import { ListToolbar } from "../../../ui/lists/ListToolbar";
import { MaterialGrid } from "../../../ui/lists/MaterialGrid";
import type { KitFormValues, KitItemFormValues } from "../registration/forms/formValues";
import { DeleteKitItemDialog } from "../registration/kit-items/DeleteKitItemDialog";
import { finishedKitItems } from "../registration/kit-items/kitItemRules";
import { AddKitItemDialog } from "./AddKitItemDialog";
import { EditKitItemDialog } from "./EditKitItemDialog";
import { useDetailsFooter } from "../../../ui/tabs/useDetailsFooter";
import { useKitMinimum } from "./useKitMinimum";

/** A finished item as a grid row: its position in `kitItems` and the picture it shows. */
type KitItemRow = KitItemFormValues & { position: number };

const picture = (item: KitItemFormValues) => item.originalPhoto ?? item.photo ?? undefined;

function EditKitItems() {
  const { form } = useFormContext<KitFormValues>();
  const { canProceed, caption } = useKitMinimum();
  useDetailsFooter({ canSave: canProceed, footerLabel: caption });
  const { applySearch, skip, take, setTotalItems, setPage } = useFilterContext();
  const [editing, setEditing] = useState<number>();
  const [deleting, setDeleting] = useState<number>();
  const finished = finishedKitItems(form.watch("kitItems"));
  // An item left half-way in the add wizard is dropped from the list.
  const refresh = useCallback(() => form.setValue("kitItems", finishedKitItems(form.getValues("kitItems")), DEFAULT_SET_VALUE_OPTIONS), [form]);

  const matching = applySearch<KitItemRow>(finished.map((item, position) => ({ ...item, position })));
  useEffect(() => setTotalItems(matching.length), [matching.length, setTotalItems]);
  // A deletion that empties the last page shows the page before it.
  useEffect(() => {
    if (skip > 0 && skip >= matching.length) setPage(Math.max(1, Math.ceil(matching.length / take)));
  }, [skip, take, matching.length, setPage]);
  const pageRows = matching.slice(skip, skip + take);
  // The preview browses what the search lets through, all pages.
  const previews = matching.map((item) => ({ name: item.name, photo: picture(item) }));
  const positionAt = (pageIndex: number) => pageRows[pageIndex]?.position;

  const confirmDelete = () => {
    form.setValue(
      "kitItems",
      finished.filter((_, position) => position !== deleting),
      DEFAULT_SET_VALUE_OPTIONS,
    );
    setDeleting(undefined);
    refresh();
  };

  return (
    <Flex direction="column" align="center" gap="6" w="full" px={{ base: 8, lg: 16 }} data-testid="edit-kit-items">
      <ListToolbar showFilterButton={false} withViewModeSelector />
      <MaterialGrid
        data={pageRows.map((row) => ({ ...row, photo: picture(row) }) as MaterialRecord)}
        materialType="KIT_ITEM"
        withPagination
        handleEdit={(pageIndex) => setEditing(positionAt(pageIndex))}
        handleDelete={(_id, pageIndex) => setDeleting(positionAt(pageIndex))}
        cardElement={(_row, pageIndex) => {
          const item = pageRows[pageIndex];
          return (
            <Box w="full" data-testid="kit-item-card">
              <ImageCard
                w="full"
                image={picture(item)}
                title={item.name}
                withQRCode={!!item.barcode}
                index={skip + pageIndex}
                previewItems={previews}
                onEdit={() => setEditing(item.position)}
                onDelete={() => setDeleting(item.position)}
              />
            </Box>
          );
        }}
      />
      <AddKitItemDialog onClose={refresh} />
      <DeleteKitItemDialog open={deleting !== undefined} onConfirm={confirmDelete} onClose={() => setDeleting(undefined)} />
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

/** The kit's items, searched and paged: add, change and delete; save waits for the minimum of items. */
export function EditKitItemsTab() {
  return (
    <FilterProvider>
      <EditKitItems />
    </FilterProvider>
  );
}
