import { Box, Flex, Text } from "@chakra-ui/react";
import { Check, QrCode } from "lucide-react";
import { CheckableCard } from "../../../../ui/cards/CheckableCard";
import { ImageCard } from "../../../../ui/devices/camera/ImageCard";
import { kitItemHasCode, type InspectionKitItem } from "../inspectionRecord";
import { AnimatedBorder } from "./AnimatedBorder";

const itemName = (item: InspectionKitItem) => item.name ?? item.material?.name ?? "";
const itemPhoto = (item: InspectionKitItem) => item.photo ?? item.material?.photo;

function ItemContent({ item }: { item: InspectionKitItem }) {
  const name = itemName(item);
  return (
    <Flex align="center" gap="6" flex="1" minW="0">
      <ImageCard title={name} image={itemPhoto(item)} previewItems={{ name, photo: itemPhoto(item) ?? undefined }} w="40" flexShrink={0} photoRatio={1.5} />
      <Text fontWeight="bold" fontSize="xl" textTransform="uppercase" flex="1" data-testid="kit-item-name">
        {name}
      </Text>
      {kitItemHasCode(item) ? <QrCode size={28} data-testid="kit-item-has-code" /> : null}
    </Flex>
  );
}

export interface KitItemCheckCardProps {
  item: InspectionKitItem;
  checked: boolean;
  animated: boolean;
  onToggle: () => void;
}

/** An item without a code: ticked by hand. */
export function KitItemCheckCard({ item, checked, animated, onToggle }: KitItemCheckCardProps) {
  return (
    <AnimatedBorder animated={animated}>
      <CheckableCard withBorder checked={checked} onCheckedChange={onToggle} data-testid="kit-item-card" data-checked={checked} data-item-id={item.id}>
        <ItemContent item={item} />
      </CheckableCard>
    </AnimatedBorder>
  );
}

/** An item with a code: checked only by reading it. */
export function KitItemQrCard({ item, checked, animated }: Omit<KitItemCheckCardProps, "onToggle">) {
  return (
    <AnimatedBorder animated={animated}>
      <Flex
        align="center"
        gap="4"
        p="4"
        borderWidth="1px"
        borderColor="gray.200"
        borderRadius="lg"
        bg={checked ? "blue.100" : "white"}
        data-testid="kit-item-card"
        data-checked={checked}
        data-item-id={item.id}
      >
        {checked ? (
          <Box bg="green.600" color="white" borderRadius="md" p="2">
            <Check size={28} />
          </Box>
        ) : null}
        <ItemContent item={item} />
      </Flex>
    </AnimatedBorder>
  );
}
