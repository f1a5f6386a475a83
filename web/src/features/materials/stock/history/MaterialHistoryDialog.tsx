import { Accordion, Flex, IconButton, Image, SimpleGrid, Text } from "@chakra-ui/react";
import { Eye } from "lucide-react";
import { useState, type ReactNode } from "react";
import type { MaterialHistory } from "../../../../api/fragments/materials";
import { useMaterialHistory } from "../../../../api/materials/hooks";
import { capitalize } from "../../../../app/i18n/letterCase";
import { t } from "../../../../app/i18n/t";
import { KitDetailsCard } from "../../../../ui/cards/KitDetailsCard";
import { FullScreenDialog } from "../../../../ui/dialogs/FullScreenDialog";
import { formatDate } from "../../../../ui/helpers/dates";
import { imageUrl } from "../../../../ui/helpers/images";
import type { MaterialRecord } from "../../../../ui/helpers/materialViews";
import { isExternalMaterial, isItem, isKit, isKitItem, materialEntityKey } from "../../../../ui/helpers/materials";
import { Tag } from "../../../../ui/layout/Tag";
import { BoldMarkup } from "../../../../ui/titles/BoldMarkup";
import { ExternalMaterialDetailsCard } from "../cards/ExternalMaterialDetailsCard";
import { ItemDetailsCard } from "../cards/ItemDetailsCard";
import { KitItemDetailsCard } from "../cards/KitItemDetailsCard";
import { HistoryDataPanel } from "./HistoryDataPanel";
import { MaterialHistoryFormatter } from "./MaterialHistoryFormatter";
import { HistoryAuthor } from "./MaterialHistoryTable";
import { RetryErrorDialog } from "../../../../ui/dialogs/RetryErrorDialog";

type Data = Record<string, unknown>;
const isObject = (value: unknown): value is Data => value !== null && typeof value === "object" && !Array.isArray(value);

interface KitItemEntry {
  id?: number;
  name?: string;
  photo?: string | null;
  itemType?: { name?: string } | null;
  packageType?: { name?: string } | null;
  historyId?: number;
}

const KIT_ITEM_LISTS = [
  ["createdKitItems", "Itens Criados"],
  ["updatedKitItems", "Itens Atualizados"],
  ["deletedKitItems", "Itens Excluídos"],
] as const;

/** `newData` split into its kit item lists, the rest of its `data`, and its other keys. */
export function splitNewData(newData: unknown) {
  const { data, ...otherKeys } = isObject(newData) ? newData : {};
  const { createdKitItems, updatedKitItems, deletedKitItems, ...restOfData } = isObject(data) ? data : {};
  const lists = { createdKitItems, updatedKitItems, deletedKitItems } as Record<string, unknown>;
  return {
    kitItems: Object.fromEntries(KIT_ITEM_LISTS.map(([key]) => [key, Array.isArray(lists[key]) ? (lists[key] as KitItemEntry[]) : []])) as Record<
      string,
      KitItemEntry[]
    >,
    restOfData,
    otherKeys,
  };
}

function Header({ children }: { children: ReactNode }) {
  return (
    <Text fontSize="2xl" fontWeight="bold" w="full">
      {children}
    </Text>
  );
}

function MaterialCard({ history }: { history: MaterialHistory }) {
  const material = history.material as MaterialRecord | null | undefined;
  if (isKit(material)) return <KitDetailsCard material={material} />;
  if (isItem(material)) return <ItemDetailsCard material={material} />;
  if (isKitItem(material)) return <KitItemDetailsCard material={material} />;
  if (isExternalMaterial(material)) return <ExternalMaterialDetailsCard material={material} />;
  return null;
}

function KitItemGrid({ entries, onOpen }: { entries: KitItemEntry[]; onOpen: (id: number) => void }) {
  return (
    <SimpleGrid columns={2} gap="4">
      {entries.map((entry, index) => (
        <Flex key={entry.id ?? index} gap="3" align="center" data-testid="history-kit-item">
          <Image
            src={entry.photo ? imageUrl(entry.photo) : "/img/logo-placeholder-square.png"}
            alt={entry.name ?? ""}
            w="16"
            h="16"
            objectFit="cover"
            borderRadius="md"
          />
          <Flex direction="column" flex="1">
            <Text fontWeight="bold">{entry.name}</Text>
            <Text color="gray.500">{[entry.itemType?.name, entry.packageType?.name].filter(Boolean).join(" - ")}</Text>
          </Flex>
          {entry.historyId ? (
            <IconButton variant="ghost" aria-label={t("action:view")} onClick={() => onOpen(entry.historyId!)} data-testid="history-kit-item-open">
              <Eye />
            </IconButton>
          ) : null}
        </Flex>
      ))}
    </SimpleGrid>
  );
}

function DataSections({ history, onOpenNested }: { history: MaterialHistory; onOpenNested: (id: number) => void }) {
  if (!history.oldData && !history.newData) return null;
  const { kitItems, restOfData, otherKeys } = splitNewData(history.newData);
  const hasRest = Object.keys(restOfData).length > 0;
  const hasNew = hasRest || Object.keys(otherKeys).length > 0;
  const hasOld = isObject(history.oldData) || (history.oldData !== null && history.oldData !== undefined);
  const sections: { key: string; caption: ReactNode; content: ReactNode }[] = [];
  if (hasOld) sections.push({ key: "old", caption: t(hasNew ? "common:from" : "common:details"), content: <HistoryDataPanel data={history.oldData} /> });
  if (hasNew) {
    sections.push({
      key: "new",
      caption: t(hasOld ? "common:to" : "common:details"),
      content: <HistoryDataPanel data={hasRest ? restOfData : otherKeys} historyTypeCode={history.historyType?.code} />,
    });
  }
  if (isKit(history.material)) {
    for (const [key, caption] of KIT_ITEM_LISTS) {
      const entries = kitItems[key];
      if (entries.length > 0)
        sections.push({ key, caption: `${caption} (${entries.length})`, content: <KitItemGrid entries={entries} onOpen={onOpenNested} /> });
    }
  }
  return (
    <Accordion.Root multiple defaultValue={sections.map((section) => section.key)} w="full" data-testid="history-data">
      {sections.map((section) => (
        <Accordion.Item key={section.key} value={section.key} data-testid={`history-section-${section.key}`}>
          <Accordion.ItemTrigger>
            <Text flex="1" fontSize="xl" fontWeight="bold" textTransform="capitalize">
              {section.caption}
            </Text>
            <Accordion.ItemIndicator />
          </Accordion.ItemTrigger>
          <Accordion.ItemContent>
            <Accordion.ItemBody>{section.content}</Accordion.ItemBody>
          </Accordion.ItemContent>
        </Accordion.Item>
      ))}
    </Accordion.Root>
  );
}

function NestedHistoryDialog({ id, onClose }: { id: number; onClose: () => void }) {
  const query = useMaterialHistory({ id });
  if (query.isError) return <RetryErrorDialog open error={query.error} onRetry={() => void query.refetch()} onDismiss={onClose} />;
  if (!query.data) return null;
  return <MaterialHistoryDialog open history={query.data} onClose={onClose} />;
}

export interface MaterialHistoryDialogProps {
  history: MaterialHistory;
  open?: boolean;
  onClose?: () => void;
}

/** One history event explained in words, with the material and its data before and after. */
export function MaterialHistoryDialog({ history, open, onClose }: MaterialHistoryDialogProps) {
  const [nestedId, setNestedId] = useState(0);
  const description = MaterialHistoryFormatter.getDescription(history);
  return (
    <FullScreenDialog open={open} onClose={onClose} noConfirmButton closeButtonLabel="close" data-testid="material-history-dialog">
      <Flex direction="column" gap="6" w="full" maxW="1100px" px="6" data-testid="material-history-details">
        <Text fontSize="3xl" fontWeight="bold" textAlign="center">
          {t("common:entityDetails", { entity: t("entity:history") })}
        </Text>
        <Flex align="center" gap="4">
          <Header>{t("common:entityInformation", { entity: t("entity:history") })}</Header>
          <Tag colorPalette={history.historyType?.color ?? "gray"}>{history.historyType?.name}</Tag>
        </Flex>
        <Flex align="center" gap="3">
          <Text>{t("label:entityStatus", { entity: t("entity:history") })}:</Text>
          <Tag colorPalette={history.isSuccess ? "green" : "red"} data-testid="history-success">
            {history.isSuccess ? "Com Sucesso" : "Com Falha"}
          </Tag>
        </Flex>
        <Flex align="center" gap="3">
          <Text>{t("label:responsible")}:</Text>
          <HistoryAuthor history={history} />
        </Flex>
        <Text>
          {t("label:date")}: <b>{capitalize(formatDate(history.createdAt, "date:dateTime"))}</b>
        </Text>
        <Text data-testid="history-dialog-description">
          {t("label:description")}: <BoldMarkup text={description} />.
        </Text>
        {history.material ? (
          <>
            <Header>{t("common:entityDetails", { entity: t(`entity:${materialEntityKey(history.material)}`) })}</Header>
            <MaterialCard history={history} />
          </>
        ) : null}
        {history.historyType?.code !== "DELETED" ? (
          <>
            <Header>{t("common:entityData", { entity: t("entity:history") })}</Header>
            <DataSections history={history} onOpenNested={setNestedId} />
          </>
        ) : null}
      </Flex>
      {nestedId ? <NestedHistoryDialog id={nestedId} onClose={() => setNestedId(0)} /> : null}
    </FullScreenDialog>
  );
}
