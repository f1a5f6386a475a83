import { GridItem, Text, type GridItemProps } from "@chakra-ui/react";
import type { ReactNode } from "react";
import { t } from "../../app/i18n/t";

export interface DetailRowProps {
  /** A catalogue key, shown with a colon. */
  caption: string;
  children?: ReactNode;
  span?: GridItemProps["colSpan"];
  lines?: number;
  testId?: string;
}

/** One caption and value of a detail card. */
export function DetailRow({ caption, children, span, lines, testId = "detail" }: DetailRowProps) {
  return (
    <GridItem colSpan={span} data-testid={testId} data-caption={caption}>
      <Text fontSize={{ base: "lg", xl: "md" }} opacity={0.85}>
        {t(caption)}:
      </Text>
      {/* A clamped box is as high as its lines: the inherited line height was smaller than the type and cut the marks over capitals. */}
      <Text fontWeight="bold" lineClamp={lines} lineHeight="clipped" data-testid={`${testId}-value`}>
        {children}
      </Text>
    </GridItem>
  );
}
