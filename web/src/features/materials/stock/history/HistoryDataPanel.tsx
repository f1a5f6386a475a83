import { Flex, Image, Text } from "@chakra-ui/react";
import { keyExists, t } from "../../../../app/i18n/t";
import { imageUrl, isImageFile } from "../../../../ui/helpers/images";
import { HISTORY_FIELD_LABELS } from "./historyFieldLabels";
import { MaterialHistoryFormatter } from "./MaterialHistoryFormatter";

type Data = Record<string, unknown>;
const isObject = (value: unknown): value is Data => value !== null && typeof value === "object" && !Array.isArray(value);

interface Divergence {
  inspectionDivergenceReason?: { name?: string } | null;
  missingKitItems?: { id?: number; name?: string }[] | null;
  currentWeight?: number | null;
  expectedWeight?: number | null;
}

/** What an inspection's weights and missing items say about a kit. */
export function divergenceObservation({ currentWeight, expectedWeight, missingKitItems }: Divergence): { extraItems: boolean; missingItems: boolean } {
  const weighed = typeof currentWeight === "number" && typeof expectedWeight === "number";
  const extraItems = weighed && currentWeight > expectedWeight;
  const missingItems = (weighed && currentWeight < expectedWeight) || (missingKitItems ?? []).length > 0;
  return { extraItems, missingItems };
}

function DivergenceBlock({ divergence }: { divergence: Divergence }) {
  const { extraItems, missingItems } = divergenceObservation(divergence);
  const missing = divergence.missingKitItems ?? [];
  return (
    <Flex direction="column" gap="2" data-testid="history-divergence">
      {divergence.inspectionDivergenceReason ? (
        <Text>
          {t("label:divergenceReasonSelected")} <b>{divergence.inspectionDivergenceReason.name}</b>
        </Text>
      ) : null}
      {extraItems || missingItems ? (
        <Text>
          {t("label:observation")}: <b>{t(extraItems ? "label:kitInspectionExtraItems" : "label:kitInspectionMissingItems")}</b>
        </Text>
      ) : null}
      {!extraItems && missing.length > 0 ? (
        <>
          <Text>{t("label:missingItems")}:</Text>
          {missing.map((entry, index) => (
            <Text key={entry.id ?? index}>• {entry.name}</Text>
          ))}
        </>
      ) : null}
    </Flex>
  );
}

function shownValue(value: string): string {
  if (!value) return "-";
  const key = value.toLowerCase();
  return (keyExists(key) ? t(key) : value).toUpperCase();
}

/** One data object of a history: its captioned values, an inspection's divergence and its photos. */
export function HistoryDataPanel({ data, historyTypeCode }: { data: unknown; historyTypeCode?: string | null }) {
  const pairs = MaterialHistoryFormatter.getHistoryData(data, historyTypeCode);
  const photos = pairs.filter((pair) => isImageFile(pair.value));
  const shown = pairs.filter((pair) => !isImageFile(pair.value) && HISTORY_FIELD_LABELS.has(pair.label));
  const source = isObject(data) && isObject(data.data) ? data.data : isObject(data) ? data : {};
  return (
    <Flex direction="column" gap="2" data-testid="history-data-panel">
      {shown.map((pair) => (
        <Flex key={pair.label} direction="column" gap="2">
          <Text data-testid="history-data-pair" data-label={pair.label}>
            {t(`label:${pair.label}`)}: <b>{shownValue(pair.value)}</b>
          </Text>
          {pair.label === "inspectionDivergence" && isObject(source.inspectionDivergence) ? (
            <DivergenceBlock divergence={source.inspectionDivergence as Divergence} />
          ) : null}
        </Flex>
      ))}
      {photos.length > 0 ? (
        <>
          <Text>{t("label:photo")}:</Text>
          <Flex wrap="wrap" gap="3">
            {photos.map((pair) => (
              <Image key={pair.label} src={imageUrl(pair.value)} alt={pair.label} maxH="40" borderRadius="md" />
            ))}
          </Flex>
        </>
      ) : null}
    </Flex>
  );
}
