import { Box, Image } from "@chakra-ui/react";

/** The taken photo in the camera's oval, framed green. */
export function FaceSnapshot({ image }: { image: string }) {
  return (
    <Box h="full" aspectRatio={1 / 1.7} borderRadius="50%" borderWidth="8px" borderColor="green.500" overflow="hidden" data-testid="face-snapshot">
      {image ? <Image src={image} alt="" w="full" h="full" objectFit="cover" /> : null}
    </Box>
  );
}
