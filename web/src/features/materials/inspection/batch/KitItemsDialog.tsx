import { Box, Flex, Text, VStack } from "@chakra-ui/react";
import { Box as BoxIcon, QrCode } from "lucide-react";
import { CheckableCard } from "../../../../ui/cards/CheckableCard";
import { ImageCard } from "../../../../ui/devices/camera/ImageCard";
import { FullScreenDialog } from "../../../../ui/dialogs/FullScreenDialog";
import { kitItemHasCode } from "../inspectionRecord";
import type { BatchKit, BatchKitItem } from "./batchKits";

export interface KitItemsDialogProps {
  kit: BatchKit;
  /** With it, code-less items are ticked here; without, the list is only shown. */
  handleSelectItem?: (itemIndex: number) => void;
  onClose: () => void;
  onConfirm: () => void;
}

function ItemRow({ item }: { item: BatchKitItem }) {
  const name = item.name ?? item.material?.name ?? "";
  const photo = item.photo ?? item.material?.photo;
  return (
    <Flex align="center" gap="6" flex="1" minW="0">
      <ImageCard title={name} image={photo} previewItems={{ name, photo: photo ?? undefined }} w="40" flexShrink={0} photoRatio={1.5} />
      <Text fontWeight="bold" fontSize="xl" flex="1" data-testid="kit-dialog-item-name">
        {name}
      </Text>
      {item.isPackage ? <BoxIcon size={28} /> : null}
      {kitItemHasCode(item) ? <QrCode size={28} /> : null}
    </Flex>
  );
}

/** A kit's items, code-less ones first; in the code-less step those are ticked here by sight. */
export function KitItemsDialog({ kit, handleSelectItem, onClose, onConfirm }: KitItemsDialogProps) {
  const entries = kit.kitItems.map((item, index) => ({ item, index }));
  const ordered = [...entries.filter(({ item }) => !kitItemHasCode(item)), ...entries.filter(({ item }) => kitItemHasCode(item))];
  return (
    <FullScreenDialog open noCloseButton confirmButtonLabel="confirm" onConfirm={onConfirm} onClose={onClose} onCloseFromIcon={onClose}>
      <Box data-testid="kit-items-dialog">
        <Text fontSize="3xl" fontWeight="semibold" mb="6" data-testid="kit-dialog-name">
          {kit.name}
        </Text>
        <VStack align="stretch" gap="3">
          {ordered.map(({ item, index }) =>
            handleSelectItem ? (
              <CheckableCard
                key={index}
                withBorder
                checked={!!item.checked}
                disabled={kitItemHasCode(item)}
                onCheckedChange={() => handleSelectItem(index)}
                data-testid="kit-dialog-item"
                data-checked={!!item.checked}
              >
                <ItemRow item={item} />
              </CheckableCard>
            ) : (
              <Box key={index} p="4" borderWidth="1px" borderColor="gray.200" borderRadius="lg" data-testid="kit-dialog-item" data-checked={!!item.checked}>
                <ItemRow item={item} />
              </Box>
            ),
          )}
        </VStack>
      </Box>
    </FullScreenDialog>
  );
}
