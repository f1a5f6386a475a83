import { Badge, Flex, Text } from "@chakra-ui/react";
import type { ReactNode } from "react";
import { t } from "../../../../app/i18n/t";
import { MaterialListCard } from "../../../../ui/cards/MaterialListCard";
import type { MaterialRecord } from "../../../../ui/helpers/materialViews";
import { statusPalette, type StatusVariant } from "../../../../ui/lists/statusColors";

export interface KitStatusCardProps {
  data: MaterialRecord & { itemsCount?: number | null };
  description?: ReactNode;
  status?: "pending" | "completed";
  showItemCount?: boolean;
  variant?: StatusVariant;
  onClick?: () => void;
  onDelete?: () => void;
}

/** A kit of the batch: its card, with its item count (or a description) and its status tag. */
export function KitStatusCard({ data, description, status, showItemCount, variant = "WARNING", onClick, onDelete }: KitStatusCardProps) {
  const count = data.itemsCount ?? 0;
  const left = showItemCount && count > 0 ? t("plural:itemWithCount", { count }) : description;
  return (
    <MaterialListCard data={data} expandableName onClick={onClick} onDelete={onDelete} data-kit-id={data.id} data-status={status}>
      {left || status ? (
        <Flex align="center" justify="space-between" gap="2" px="4" pb="3">
          <Text color="gray.500" truncate data-testid="kit-status-description">
            {left}
          </Text>
          {status ? (
            <Badge borderRadius="full" px="3" colorPalette={statusPalette(variant)} data-testid="kit-status">
              {t(`common:${status}`)}
            </Badge>
          ) : null}
        </Flex>
      ) : null}
    </MaterialListCard>
  );
}
