import { Box, Flex, IconButton, Image, Table, Text } from "@chakra-ui/react";
import { Pencil, QrCode, Trash2 } from "lucide-react";
import type { MouseEvent } from "react";
import { imageOrPlaceholder } from "../helpers/images";
import { isKitItem, materialEntityLabel } from "../helpers/materials";
import { t } from "../../app/i18n/t";
import type { MaterialRecord } from "../cards/materialRecord";
import { ImageViewer } from "../images/ImageViewer";
import { PreviewButton } from "../images/PreviewButton";
import { useMaterialPreview } from "../images/useMaterialPreview";
import { Tag } from "../layout/Tag";
import { countOrDash, referenceCount, type MaterialColumns } from "./materialColumns";
import { statusPalette } from "./statusColors";

export interface MaterialTableRowProps {
  row: MaterialRecord;
  index: number;
  columns: MaterialColumns;
  handleSelect?: (row: MaterialRecord) => void;
  handleEdit?: (index: number) => void;
  handleDelete?: (index: number) => void;
}

const stopped = (action: () => void) => (event: MouseEvent) => {
  event.stopPropagation();
  action();
};

/** One material of a material table; it has a cell under every header the table shows. */
export function MaterialTableRow({ row, index, columns, handleSelect, handleEdit, handleDelete }: MaterialTableRowProps) {
  const { materialLegend, selectedItem, closePreview, handlePreviewClick } = useMaterialPreview(row);
  // A kit item has no location or status of its own: its cells stay empty so later cells keep their headers.
  const ownPlace = !isKitItem(row);
  return (
    <Table.Row data-testid="material-row">
      <Table.Cell>
        <Flex align="center" gap="4" cursor={handleSelect ? "pointer" : undefined} onClick={() => handleSelect?.(row)} data-testid="material-row-select">
          <Box position="relative" flexShrink={0} w="16" h="16" borderRadius="md" overflow="hidden">
            <Image src={imageOrPlaceholder(row.photo)} alt={row.name ?? "Material"} w="full" h="full" objectFit="cover" />
            {row.reference?.hasDivergence ? (
              <Text position="absolute" bottom="0" insetX="0" bg="red.500" color="white" fontSize="2xs" textAlign="center" truncate>
                {t("label:divergence")}
              </Text>
            ) : null}
          </Box>
          <Box minW="0">
            <Text fontWeight="semibold" truncate data-testid="material-row-name">
              {row.name}
            </Text>
            <Text color="gray.500" fontSize="sm" truncate data-testid="material-row-legend">
              {materialLegend}
            </Text>
          </Box>
        </Flex>
      </Table.Cell>
      {columns.type ? <Table.Cell>{materialEntityLabel(row)}</Table.Cell> : null}
      {columns.locationAndStatus ? (
        <>
          <Table.Cell>
            {ownPlace && row.location?.name ? (
              <Tag variant="outline" colorPalette="gray" borderRadius="full" size="md">
                {row.location.name}
              </Tag>
            ) : null}
          </Table.Cell>
          <Table.Cell>
            {ownPlace && row.status?.name ? (
              <Tag colorPalette={statusPalette(row.status.variant)} borderRadius="full" size="md" data-testid="material-row-status">
                {row.status.name}
              </Tag>
            ) : null}
          </Table.Cell>
        </>
      ) : null}
      {columns.items ? <Table.Cell data-testid="material-row-items">{countOrDash(row.itemsCount)}</Table.Cell> : null}
      {columns.photos ? <Table.Cell>{countOrDash(referenceCount(row, "photos"))}</Table.Cell> : null}
      {columns.kitModels ? <Table.Cell>{countOrDash(referenceCount(row, "respiratoryTypes"))}</Table.Cell> : null}
      <Table.Cell>{row.barcode ? <QrCode aria-label="QR code" data-testid="material-row-qrcode" /> : null}</Table.Cell>
      <Table.Cell>
        <Flex gap="2" justify="flex-end">
          <PreviewButton variant="outline" onClick={handlePreviewClick} />
          {handleEdit ? (
            <IconButton rounded="full" variant="outline" aria-label="Edit" onClick={stopped(() => handleEdit(index))} data-testid="material-row-edit">
              <Pencil />
            </IconButton>
          ) : null}
          {handleDelete ? (
            <IconButton rounded="full" colorPalette="red" aria-label="Delete" onClick={stopped(() => handleDelete(index))} data-testid="material-row-delete">
              <Trash2 />
            </IconButton>
          ) : null}
        </Flex>
        {selectedItem ? <ImageViewer images={selectedItem.images} initialIndex={selectedItem.initialIndex} onClose={closePreview} /> : null}
      </Table.Cell>
    </Table.Row>
  );
}
