import { Badge, Box, Card, type CardRootProps, Flex, IconButton, Image, Text } from "@chakra-ui/react";
import { Trash2 } from "lucide-react";
import type { ReactNode } from "react";
import { imageOrPlaceholder } from "../helpers/images";
import { t } from "../../app/i18n/t";
import { ImageViewer } from "../images/ImageViewer";
import { pressArea } from "../buttons/touchArea";
import { PreviewButton } from "../images/PreviewButton";
import { useMaterialPreview } from "../images/useMaterialPreview";
import { ClampedText } from "../layout/ClampedText";
import { externalTypeName, hasAnyDivergence, type MaterialRecord } from "./materialRecord";

export interface MaterialListCardProps extends Omit<CardRootProps, "onClick" | "children"> {
  data: MaterialRecord;
  onClick?: () => void;
  onDelete?: () => void;
  /** The name takes up to two lines and opens in full when pressed. */
  expandableName?: boolean;
  /** Shown over the photo's top left corner. */
  photoCorner?: ReactNode;
  children?: ReactNode;
}

// The 40 px eye lies on the photo, which opens the material's details: a tap just beside it still opens the photo.
const EYE_PRESS_AREA = pressArea(48);

/** A material as a card: photo, name, legend and the screen's own lines, with preview and delete buttons. */
export function MaterialListCard({ data, onClick, onDelete, expandableName, photoCorner, children, ...cardProps }: MaterialListCardProps) {
  const { materialLegend, selectedItem, closePreview, handlePreviewClick } = useMaterialPreview(data);
  const externalType = externalTypeName(data);
  return (
    <Card.Root
      position="relative"
      borderRadius="xl"
      overflow="hidden"
      minW={{ base: 40, lg: 64 }}
      cursor={onClick ? "pointer" : undefined}
      onClick={onClick}
      data-testid="material-card"
      {...cardProps}
    >
      <Box position="relative" h={{ base: 36, lg: 40 }}>
        <Image src={imageOrPlaceholder(data.photo)} alt={data.name ?? "Material"} w="full" h="full" objectFit="cover" />
        {hasAnyDivergence(data) ? (
          <Text
            position="absolute"
            bottom="0"
            insetX="0"
            py="1"
            bg="red.500"
            color="white"
            fontWeight="semibold"
            textAlign="center"
            truncate
            data-testid="material-card-divergence"
          >
            {t("label:hasDivergence")}
          </Text>
        ) : null}
        {externalType ? (
          <Badge position="absolute" bottom="2" right="2" variant="outline" colorPalette="blue" bg="white" data-testid="material-card-external-type">
            {externalType}
          </Badge>
        ) : null}
        {photoCorner ? (
          <Box position="absolute" top="2" left="2" maxW="60%">
            {photoCorner}
          </Box>
        ) : null}
      </Box>
      <Card.Body p="3" gap="1">
        {expandableName ? (
          <ClampedText fontWeight="semibold" fontSize="lg" data-testid="material-card-name">
            {data.name}
          </ClampedText>
        ) : (
          <Text fontWeight="semibold" fontSize="lg" truncate data-testid="material-card-name">
            {data.name}
          </Text>
        )}
        <Text color="gray.500" truncate data-testid="material-card-legend">
          {materialLegend}
        </Text>
        {children}
      </Card.Body>
      <Flex position="absolute" top="2" right="2" gap="2">
        {onDelete ? (
          <IconButton
            rounded="full"
            colorPalette="red"
            aria-label="Delete"
            data-testid="material-card-delete"
            onClick={(event) => {
              event.stopPropagation();
              onDelete();
            }}
          >
            <Trash2 />
          </IconButton>
        ) : null}
        <PreviewButton onClick={handlePreviewClick} {...EYE_PRESS_AREA} />
      </Flex>
      {selectedItem ? <ImageViewer images={selectedItem.images} initialIndex={selectedItem.initialIndex} onClose={closePreview} /> : null}
    </Card.Root>
  );
}
