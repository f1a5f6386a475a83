import { Box, Flex, Image, Text } from "@chakra-ui/react";
import { Pencil } from "lucide-react";
import { t } from "../../../app/i18n/t";

/** The pad's face: the signature on a dashed base line, red with an error. */
export function SignatureBox({
  hasError,
  signatureImage,
  clickable,
  onClick,
}: {
  hasError?: boolean;
  signatureImage?: string;
  clickable?: boolean;
  onClick?: () => void;
}) {
  // Light grey once signed, yet dark enough that the caption can still be read.
  const color = hasError ? "red.500" : signatureImage ? "gray.400" : "gray.800";
  return (
    <Flex
      direction="column"
      w="full"
      maxW="4xl"
      mx="auto"
      cursor={clickable ? "pointer" : undefined}
      onClick={clickable ? onClick : undefined}
      role={clickable ? "button" : undefined}
      aria-label={t("surgery:patientCompanion:title")}
      data-testid="signature-box"
      data-error={hasError ? "true" : undefined}
    >
      <Flex h="40" position="relative" align="flex-end" justify="center">
        <Box position="absolute" left="2" bottom="2" color={color}>
          <Pencil />
        </Box>
        {signatureImage ? <Image src={signatureImage} alt={t("surgery:patientCompanion:title")} maxH="36" data-testid="signature-image" /> : null}
      </Flex>
      <Box h="2px" w="full" style={{ backgroundImage: `repeating-linear-gradient(to right, currentColor 0 4%, transparent 4% 5%)` }} color={color} />
      <Text textAlign="center" fontStyle="italic" color={color} mt="2">
        {t("surgery:patientCompanion:title")}
      </Text>
    </Flex>
  );
}
