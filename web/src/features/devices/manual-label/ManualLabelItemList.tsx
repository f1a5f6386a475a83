import { Flex, IconButton, Text } from "@chakra-ui/react";
import { Trash2 } from "lucide-react";
import type { ManualLabelItemInput } from "../../../api/manualLabels/types";
import { t } from "../../../app/i18n/t";

export interface ManualLabelItemListProps {
  items: ManualLabelItemInput[];
  onRemoveItem: (position: number) => void;
}

/** The entries collected so far, each with its remove button. */
export function ManualLabelItemList({ items, onRemoveItem }: ManualLabelItemListProps) {
  if (items.length === 0) return null;
  return (
    <Flex direction="column" gap="4" data-testid="manual-label-items">
      <Flex justify="space-between" fontSize="xl" fontWeight="semibold">
        <Text>{t("qrcode:manualLabel:addedLabelsTitle")}</Text>
        <Text data-testid="manual-label-items-count">{items.length}</Text>
      </Flex>
      <Flex direction="column" gap="4" maxH="696px" overflowY="auto">
        {items.map((item, position) => (
          <Flex
            key={`${position}-${item.name}`}
            minH="96px"
            borderWidth="1px"
            borderRadius="16px"
            p="6"
            align="center"
            justify="space-between"
            gap="4"
            data-testid="manual-label-item"
          >
            <Flex direction="column" minW="0">
              <Text fontSize="lg" fontWeight="semibold" textTransform="uppercase">
                {item.name}
              </Text>
              {item.observation ? (
                <Text fontSize="18px" fontWeight="light" textTransform="uppercase">
                  {item.observation}
                </Text>
              ) : null}
            </Flex>
            <IconButton aria-label={t("action:remove")} colorPalette="red" borderRadius="full" onClick={() => onRemoveItem(position)}>
              <Trash2 />
            </IconButton>
          </Flex>
        ))}
      </Flex>
    </Flex>
  );
}
