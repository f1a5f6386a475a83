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
  /** The photo's width to height; without it the photo is 40 units high. */
  photoRatio?: number;
}

/** A photo card with its title, and delete, edit and preview buttons over its top edge. */
export function ImageCard({
  image,
  title,
  description,
  withQRCode,
  index,
  iconProps,
  previewItems,
  onDelete,
  onEdit,
  onPreview,
  photoRatio,
  ...layout
}: ImageCardProps) {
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
      {/* Sizes of its own, not flex defaults, which engines resolve apart: a card given an aspect
          ratio let the photo stick out and the title spill below in WebKitGTK. */}
      <Image
        src={imageOrPlaceholder(image)}
        alt={title ?? ""}
        display="block"
        w="full"
        h={photoRatio ? "auto" : "40"}
        aspectRatio={photoRatio}
        flexShrink={0}
        objectFit="cover"
        borderTopRadius="3xl"
        data-testid="image-card-photo"
      />
      {title || description ? (
        <Box px="4" py="3" flexShrink={0} minW="0">
          {title ? (
            <Flex align="center" gap="2" color="gray.600" textTransform="uppercase" minW="0">
              {withQRCode ? <QrCode size={16} style={{ flexShrink: 0 }} /> : null}
              {/* A line height of its own keeps the marks over capitals inside the clipped line. */}
              <Text truncate lineHeight="1.5" minW="0" data-testid="image-card-title">
                {title}
              </Text>
            </Flex>
          ) : null}
          {description ? (
            <Text color="gray.400" textTransform="uppercase" truncate lineHeight="1.5">
              {description}
            </Text>
          ) : null}
        </Box>
      ) : null}
      {selectedItem ? <ImageViewer images={selectedItem.images} initialIndex={selectedItem.initialIndex} onClose={closePreview} /> : null}
    </Flex>
  );
}
