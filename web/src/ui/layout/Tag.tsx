import { Box, Tag as KitTag, type TagRootProps } from "@chakra-ui/react";
import type { MouseEvent, ReactNode } from "react";
import { t } from "../../app/i18n/t";
import { touchArea } from "../buttons/touchArea";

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
      {closable ? <TagCloseTrigger onClose={onClose} /> : null}
    </KitTag.Root>
  );
}

/** The room between a tag's label and its "×": the press area stops there, short of the label. */
const LABEL_GAP = 8;

/**
 * A tag's "×" at the kit's own size (a larger button stuck out of the tag), pressed over a finger's
 * square from the label's end onwards; the tag ends a little later to hold most of it. The press
 * removes the tag's value only: tags sit in boxes that open a picker when pressed.
 */
export function TagCloseTrigger({ onClose }: { onClose?: () => void }) {
  return (
    <KitTag.EndElement me="6px">
      <KitTag.CloseTrigger
        aria-label={t("action:remove")}
        {...touchArea}
        // From the label's end onwards, short of the label itself.
        _before={{ ...touchArea._before, left: `-${LABEL_GAP}px`, transform: "translateY(-50%)" }}
        onClick={(event: MouseEvent) => {
          event.stopPropagation();
          onClose?.();
        }}
      />
    </KitTag.EndElement>
  );
}
