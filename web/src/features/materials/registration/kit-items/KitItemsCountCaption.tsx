import { Text } from "@chakra-ui/react";
import { t } from "../../../../app/i18n/t";

/** "1 item adicionado de 2 mínimo obrigatório (1 caixa e 1 item)": the notice only while the minimum is unmet. */
export function KitItemsCountCaption({ count, canProceed }: { count: number; canProceed: boolean }) {
  return (
    <Text as="span" data-testid="kit-items-count">
      <b>{count > 0 ? count : t("common:none")}</b> {t("plural:addItem", { count })}
      {count > 0 && !canProceed ? ` ${t("validation:minimunRequiredNotice")}` : null}
    </Text>
  );
}
