import { Flex, Spinner } from "@chakra-ui/react";
import { t } from "../../../app/i18n/t";
import { ActionButton } from "../../../ui/buttons/ActionButton";
import { FooterBar } from "../../../ui/buttons/FooterBar";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";

export interface EquipmentDetailsFooterProps {
  equipmentId: string;
  onClickDelete: () => void;
  isDeleteDisabled: boolean;
  isDeleting: boolean;
}

/** Delete (only without batches), leave and edit. */
export function EquipmentDetailsFooter({ equipmentId, onClickDelete, isDeleteDisabled, isDeleting }: EquipmentDetailsFooterProps) {
  const { navigate, goBack } = useAppNavigation();
  return (
    <FooterBar as="footer" data-testid="equipment-details-footer">
      <Flex gap={{ base: 6, lg: 10 }} w="full" px={{ base: 0, lg: 10 }}>
        {isDeleteDisabled ? null : (
          <ActionButton colorPalette="red" disabled={isDeleting} onClick={onClickDelete} data-testid="equipment-delete">
            {isDeleting ? <Spinner size="sm" /> : null}
            {t("action:delete", { label: "" })}
          </ActionButton>
        )}
        <OutlineButton onClick={goBack} data-testid="equipment-leave">
          {t("action:leave")}
        </OutlineButton>
        <ActionButton onClick={() => navigate(`/edit/equipment/${equipmentId}`)} data-testid="equipment-edit">
          {t("action:edit", { label: "" })}
        </ActionButton>
      </Flex>
    </FooterBar>
  );
}
