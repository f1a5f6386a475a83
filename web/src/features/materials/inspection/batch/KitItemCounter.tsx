import { Flex, Text } from "@chakra-ui/react";
import { QrCode } from "lucide-react";
import { t } from "../../../../app/i18n/t";
import { kitItemHasCode } from "../inspectionRecord";
import type { BatchKit } from "./batchKits";

/** "2 de 3 itens": the kit's checked items of its coded ones (QR mode) or of all. */
export function KitItemCounter({ kit, withQRCode = false }: { kit: BatchKit; withQRCode?: boolean }) {
  const counted = withQRCode ? kit.kitItems.filter(kitItemHasCode) : kit.kitItems;
  const total = counted.length;
  const checked = Math.min(kit.kitItems.filter((item) => item.checked).length, total);
  return (
    <Flex as="span" align="center" gap="1" data-testid="kit-item-counter">
      <Text as="b">{checked}</Text> {t("common:of")} <Text as="b">{total}</Text> {t("plural:item", { count: total })}
      {withQRCode ? <QrCode size={16} /> : null}
    </Flex>
  );
}
