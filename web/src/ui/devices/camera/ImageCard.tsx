import { Box, Flex, IconButton, Image, Text, type FlexProps } from "@chakra-ui/react";
import { Pencil, QrCode, Trash2 } from "lucide-react";
import { t } from "../../../app/i18n/t";
import { imageOrPlaceholder } from "../../helpers/images";
import { ImageViewer } from "../../images/ImageViewer";
import { PreviewButton } from "../../images/PreviewButton";
import type { PreviewImage } from "../../images/previewImages";
import { useImagePreview } from "../../images/useImagePreview";

export interface ImageCardProps extends Omit<FlexProps, "title"> {
  image?: string | null;
  title?: string;
  description?: string;
  withQRCode?: boolean;
  index?: number;
  iconProps?: Record<string, unknown>;
  previewItems?: PreviewImage | PreviewImage[];
  onDelete?: () => void;
  onEdit?: () => void;
  onPreview?: () => void;
}

/** A photo card with its title, and delete, edit and preview buttons over its top edge. */
export function ImageCard({ image, title, description, withQRCode, index, iconProps, previewItems, onDelete, onEdit, onPreview, ...layout }: ImageCardProps) {
  const { selectedItem, handlePreview, closePreview } = useImagePreview();
  const items = previewItems === undefined ? [] : Array.isArray(previewItems) ? previewItems : [previewItems];
  const canPreview = !!onPreview || items.some((item) => !!item?.photo);
  const preview = () => (onPreview ? onPreview() : handlePreview(items, index ?? 0));
  return (
    <Flex
      direction="column"
      position="relative"
      borderRadius="3xl"
      boxShadow="sm"
      w="full"
      maxW={{ base: 80, xl: 60 }}
      bg="white"
      data-testid="image-card"
      {...layout}
    >
      <Flex position="absolute" top="-4" right="2" gap="2" zIndex={1}>
        {onDelete ? (
          <IconButton aria-label={t("action:remove")} borderRadius="full" colorPalette="red" onClick={onDelete} data-testid="image-card-delete" {...iconProps}>
            <Trash2 />
          </IconButton>
        ) : null}
        {onEdit ? (
          <IconButton
            aria-label={t("action:edit")}
            borderRadius="full"
            bg="white"
            color="gray.600"
            onClick={onEdit}
            data-testid="image-card-edit"
            {...iconProps}
          >
            <Pencil />
          </IconButton>
        ) : null}
        {canPreview ? <PreviewButton onClick={preview} {...iconProps} /> : null}
      </Flex>
      <Image src={imageOrPlaceholder(image)} alt={title ?? ""} h="40" w="full" objectFit="cover" borderTopRadius="3xl" data-testid="image-card-photo" />
      {title || description ? (
        <Box px="4" py="3">
          {title ? (
            <Flex align="center" gap="2" color="gray.600" textTransform="uppercase" lineClamp={1}>
              {withQRCode ? <QrCode size={16} /> : null}
              <Text truncate>{title}</Text>
            </Flex>
          ) : null}
          {description ? (
            <Text color="gray.400" textTransform="uppercase" truncate>
              {description}
            </Text>
          ) : null}
        </Box>
      ) : null}
      {selectedItem ? <ImageViewer images={selectedItem.images} initialIndex={selectedItem.initialIndex} onClose={closePreview} /> : null}
    </Flex>
  );
}
