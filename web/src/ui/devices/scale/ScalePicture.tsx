import { Box, Image } from "@chakra-ui/react";
import { ScaleArrows, type ArrowColor, type ArrowDirection } from "./ScaleArrows";

/** The scale drawing with its arrows over the weighing plate. */
export function ScalePicture({ direction, color }: { direction?: ArrowDirection; color?: ArrowColor }) {
  return (
    <Box position="relative" w="900px" maxW="full" data-testid="scale-picture">
      <Image src="/img/scale.png" alt="" w="full" />
      <ScaleArrows direction={direction} color={color} top="42%" left="26.5%" />
    </Box>
  );
}
