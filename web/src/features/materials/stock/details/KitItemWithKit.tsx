import { Box, Flex, Text } from "@chakra-ui/react";
import type { KitItem } from "../../../../api/fragments/materials";
import { t } from "../../../../app/i18n/t";
import { KitDetailsCard, type KitDetailsCardProps } from "../../../../ui/cards/KitDetailsCard";
import { PageHeader } from "../../../../ui/layout/PageHeader";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { KitItemDetailsCard } from "../cards/KitItemDetailsCard";

/** A kit item and the kit it belongs to; touching the kit returns to it or opens its page. */
export function KitItemWithKit({ kitItem, onClose }: { kitItem: Partial<KitItem>; onClose?: () => void }) {
  const { navigate, goBack } = useAppNavigation();
  const kit = kitItem.kit;
  const openKit = () => (onClose ? onClose() : navigate(`/stock-view/kit/${kit?.id}/${kit?.materialId}`));
  return (
    <Flex direction="column" gap="6" w="full" px="6" data-testid="kit-item-with-kit">
      <PageHeader title={t("common:entityDetails", { entity: "entity:item" })} onBack={onClose ?? goBack} />
      <KitItemDetailsCard kitItem={kitItem} />
      {kit ? (
        <>
          <Text fontSize="xl">{t("common:kitLinkedToItem")}</Text>
          <Box cursor="pointer" onClick={openKit} data-testid="kit-item-kit">
            <KitDetailsCard kit={kit as KitDetailsCardProps["kit"]} />
          </Box>
          <Text fontSize="xl" color="gray.500">
            {t("common:clickToViewKit")}
          </Text>
        </>
      ) : null}
    </Flex>
  );
}
