import { Flex, Text } from "@chakra-ui/react";
import { t } from "../../../app/i18n/t";
import { ImageCard } from "../../../ui/devices/camera/ImageCard";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import type { MaterialRecord } from "../../../ui/helpers/materialViews";
import { materialEntityLabel } from "../../../ui/helpers/materials";

type Fields = Record<string, unknown>;
type HistoryItem = { id?: number; name?: string | null; photo?: string | null; material?: { name?: string | null; photo?: string | null } | null };

export interface MaterialDivergenceDialogProps {
  open: boolean;
  material: MaterialRecord;
  onConfirm: () => void;
  onClose: () => void;
}

/** Every kit item the kit's past inspections listed. */
function historyItems(reference: Fields | null | undefined): HistoryItem[] {
  const history = reference?.kitInspectionHistory;
  if (!Array.isArray(history)) return [];
  return history.flatMap((entry: Fields) => (Array.isArray(entry?.kitItems) ? (entry.kitItems as HistoryItem[]) : []));
}

/** A material whose last inspection recorded a divergence: shown before the flow goes on. */
export function MaterialDivergenceDialog({ open, material, onConfirm, onClose }: MaterialDivergenceDialogProps) {
  const reference = material.reference ?? undefined;
  const items = historyItems(reference);
  const reason = typeof reference?.divergenceReason === "string" ? reference.divergenceReason : "";
  return (
    <ErrorDialog
      open={open}
      noCloseButton
      title="common:attention"
      message={t("inspection:entityDivergenceWarning", { entity: materialEntityLabel(material) })}
      onConfirm={onConfirm}
      onClose={onClose}
      onCloseFromIcon={onClose}
      data-testid="material-divergence-dialog"
    >
      <Text fontSize="2xl" color="gray.500" textAlign="center" px="16" data-testid="divergence-reason">
        {t("label:reason")}: {reason}
      </Text>
      {items.length > 0 ? (
        <Flex wrap="wrap" justify="center" gap="6" mt="8">
          {items.map((item, index) => (
            <ImageCard key={`${item.id ?? "item"}-${index}`} title={item.material?.name || item.name || ""} image={item.material?.photo || item.photo} />
          ))}
        </Flex>
      ) : null}
    </ErrorDialog>
  );
}
