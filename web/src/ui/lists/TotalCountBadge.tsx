import { t } from "../../app/i18n/t";
import { Tag } from "../layout/Tag";

export interface TotalCountBadgeProps {
  /** A count text of the "plural" catalogue, such as "equipmentWithCount". */
  label: string;
  count?: number | null;
}

/** "Total: <count text>" in a white tag; nothing while there is nothing to count. */
export function TotalCountBadge({ label, count }: TotalCountBadgeProps) {
  if (!count) return null;
  return (
    <Tag bg="white" color="gray.800" borderWidth="1px" data-testid="total-count-badge">
      {totalCountText(label, count)}
    </Tag>
  );
}

export function totalCountText(label: string, count: number): string {
  return `${t("common:total")}: ${t(`plural:${label}`, { count })}`;
}
