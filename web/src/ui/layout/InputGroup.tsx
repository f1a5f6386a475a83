import { Box, type BoxProps } from "@chakra-ui/react";
import { cloneElement, isValidElement, type ReactElement, type ReactNode } from "react";

export interface InputGroupProps extends Omit<BoxProps, "children"> {
  startElement?: ReactNode;
  startElementProps?: BoxProps;
  endElement?: ReactNode;
  endElementProps?: BoxProps;
  startOffset?: string;
  endOffset?: string;
  children: ReactElement<Record<string, unknown>>;
}

/** One input with elements laid over its start and end; the input's own props win. */
export function InputGroup({
  startElement,
  startElementProps,
  endElement,
  endElementProps,
  startOffset = "6px",
  endOffset = "6px",
  children,
  ...rest
}: InputGroupProps) {
  const padding: Record<string, string> = {};
  if (startElement) padding.ps = `calc(var(--input-height) - ${startOffset})`;
  if (endElement) padding.pe = `calc(var(--input-height) - ${endOffset})`;
  const input = isValidElement(children) ? cloneElement(children, { ...padding, ...children.props }) : children;
  return (
    <Box position="relative" w="full" display="flex" alignItems="center" {...rest}>
      {startElement ? (
        <Box
          position="absolute"
          insetStart="0"
          h="full"
          display="flex"
          alignItems="center"
          px="3"
          zIndex="2"
          pointerEvents="none"
          data-part="input-start"
          {...startElementProps}
        >
          {startElement}
        </Box>
      ) : null}
      {input}
      {endElement ? (
        <Box position="absolute" insetEnd="0" h="full" display="flex" alignItems="center" zIndex="2" data-part="input-end" {...endElementProps}>
          {endElement}
        </Box>
      ) : null}
    </Box>
  );
}
