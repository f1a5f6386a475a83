import { Box, Tag as KitTag, type TagRootProps } from "@chakra-ui/react";
import type { ReactNode } from "react";

export interface TagProps extends Omit<TagRootProps, "children"> {
  startElement?: ReactNode;
  endElement?: ReactNode;
  onClose?: () => void;
  closable?: boolean;
  children?: ReactNode;
}

/** A solid, large tag with an optional leading element and close button. */
export function Tag({ startElement, endElement, onClose, closable = !!onClose, children, ...rest }: TagProps) {
  return (
    <KitTag.Root variant="solid" size="lg" gap="0.5rem" {...rest}>
      {startElement ? (
        <Box w="2.5rem" h="2.5rem" display="flex" alignItems="center" justifyContent="center">
          {startElement}
        </Box>
      ) : null}
      {/* The kit's line height is fixed smaller than a large tag's type: a truncated label lost the marks over its capitals. */}
      <KitTag.Label whiteSpace="nowrap" fontSize="inherit" color="inherit" py="inherit" lineHeight="clipped">
        {children}
      </KitTag.Label>
      {endElement}
      {closable ? (
        // The kit's own close size for the tag: a larger button stuck out of the tag.
        <KitTag.EndElement>
          <KitTag.CloseTrigger onClick={onClose} aria-label="Close" />
        </KitTag.EndElement>
      ) : null}
    </KitTag.Root>
  );
}
