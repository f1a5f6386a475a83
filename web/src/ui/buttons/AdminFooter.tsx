import { t } from "../../app/i18n/t";
import { ActionButton } from "./ActionButton";
import { FooterBar } from "./FooterBar";
import { OutlineButton } from "./OutlineButton";

export interface AdminFooterProps {
  onDelete?: () => void;
  onLeave?: () => void;
  onEdit?: () => void;
  disabledDeletion?: boolean;
  hasAdministrativeAccess?: boolean;
}

/** Footer of a record's detail page: delete and edit only for administrators. */
export function AdminFooter({ onDelete, onLeave, onEdit, disabledDeletion, hasAdministrativeAccess }: AdminFooterProps) {
  return (
    <FooterBar data-testid="admin-footer">
      {hasAdministrativeAccess ? (
        <ActionButton colorPalette="red" onClick={onDelete} disabled={disabledDeletion}>
          {t("action:delete")}
        </ActionButton>
      ) : null}
      <OutlineButton onClick={onLeave}>{t("action:leave")}</OutlineButton>
      {hasAdministrativeAccess ? <ActionButton onClick={onEdit}>{t("action:edit")}</ActionButton> : null}
    </FooterBar>
  );
}
