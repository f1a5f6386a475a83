import { Box, Flex, Image, Text } from "@chakra-ui/react";
import { forwardRef, useEffect, useState } from "react";
import { t } from "../../../app/i18n/t";
import { PrintLogo } from "./PrintLogo";

export interface ExternalMaterialTagProps {
  name?: string;
  barcode: string;
  materialTypeLabel?: string;
  materialTypeDetail?: string;
  /** Told once the QR image is made (or could not be). */
  onReady?: () => void;
}

/** The code's QR image, made again whenever the code changes; none when it cannot be made. */
function useTagQrImage(barcode: string, onReady?: () => void) {
  const [image, setImage] = useState<string>();
  useEffect(() => {
    let current = true;
    setImage(undefined);
    // The QR library is loaded only when a tag is drawn.
    void import("qrcode")
      .then(({ default: QRCode }) => QRCode.toDataURL(barcode, { width: 115, margin: 0 }))
      .then((made) => current && setImage(made))
      .catch((error: unknown) => console.error("Failed to generate QR code for external material:", error instanceof Error ? error.message : String(error)))
      .finally(() => current && onReady?.());
    return () => {
      current = false;
    };
    // Only a new code makes a new image.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [barcode]);
  return image;
}

function TagLine({ caption, value, size, weight, lines }: { caption: string; value?: string; size: string; weight: string; lines: number }) {
  return (
    <Text fontSize={size} fontWeight={weight} lineHeight="1" textAlign="center" textTransform="uppercase" lineClamp={lines} data-testid="tag-line">
      {caption}: {value ?? ""}
    </Text>
  );
}

/** The 70 by 35 mm adhesive tag: logo, QR code, name and type; hidden on screen. */
export const ExternalMaterialTag = forwardRef<HTMLDivElement, ExternalMaterialTagProps>(function ExternalMaterialTag(
  { name, barcode, materialTypeLabel, materialTypeDetail, onReady },
  ref,
) {
  const qrImage = useTagQrImage(barcode, onReady);
  return (
    <Box display="none" data-testid="external-material-tag-frame">
      <div ref={ref} style={{ breakAfter: "page" }} data-testid="external-material-tag">
        <Box w="70mm" h="35mm" mx="auto" overflow="hidden" p="1mm">
          <Flex direction="column" h="full" borderRadius="md" overflow="hidden">
            <Flex h="60%" align="center" justify="space-evenly">
              <PrintLogo h="80%" style={{ mixBlendMode: "multiply" }} />
              <Box w="1px" alignSelf="stretch" bg="black" />
              {qrImage ? <Image src={qrImage} alt={`QR Code - ${barcode}`} h="80%" /> : null}
            </Flex>
            <Flex direction="column" justify="center" gap="2px" h="37%" borderTop="2px solid black">
              <TagLine caption={t("external-material:print:material")} value={name} size="10px" weight="semibold" lines={2} />
              <TagLine caption={t("external-material:print:type")} value={materialTypeLabel} size="8px" weight="extrabold" lines={1} />
              <TagLine caption={t("external-material:print:typeDetail")} value={materialTypeDetail} size="8px" weight="extrabold" lines={2} />
            </Flex>
          </Flex>
        </Box>
      </div>
    </Box>
  );
});
