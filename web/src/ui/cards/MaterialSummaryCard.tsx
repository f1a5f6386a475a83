import { Flex, Text } from "@chakra-ui/react";
import { Tag } from "../layout/Tag";
import { statusPalette } from "../lists/statusColors";
import { MaterialListCard, type MaterialListCardProps } from "./MaterialListCard";
import { captionFontSize, summaryCaption } from "./summaryCaption";

export interface MaterialSummaryCardProps extends Omit<MaterialListCardProps, "photoCorner"> {
  description?: string;
  showItemCount?: boolean;
  showLocation?: boolean;
  showStatus?: boolean;
}

/** A material card with its location, a caption (description or count) and its status. */
export function MaterialSummaryCard({ data, description, showItemCount, showLocation, showStatus = true, children, ...cardProps }: MaterialSummaryCardProps) {
  const locationName = showLocation ? data.location?.name : undefined;
  const caption = summaryCaption({ data, description, showItemCount });
  const status = showStatus ? data.status : undefined;
  return (
    <MaterialListCard
      data={data}
      photoCorner={
        locationName ? (
          <Tag bg="white" color="gray.800" size="md" data-testid="material-card-location">
            {locationName}
          </Tag>
        ) : undefined
      }
      {...cardProps}
    >
      <Flex align="center" justify="space-between" gap="2" minH="6">
        <Text color="gray.600" fontSize={captionFontSize(caption, locationName)} truncate data-testid="material-card-caption">
          {caption}
        </Text>
        {status?.name ? (
          <Tag colorPalette={statusPalette(status.variant)} size="md" maxW="10rem" data-testid="material-card-status">
            <Text as="span" truncate display="block">
              {status.name}
            </Text>
          </Tag>
        ) : null}
      </Flex>
      {children}
    </MaterialListCard>
  );
}
