import { Box, Flex, Image, Text } from "@chakra-ui/react";
import { forwardRef, useEffect, useRef, useState } from "react";
import type { EquipmentBatch } from "../../../api/fragments/equipment";
import { useSessionContext } from "../../../app/session/sessionContext";
import { t } from "../../../app/i18n/t";
import { useWebViewPrint } from "../../../ui/devices/printing/useWebViewPrint";
import { labelDate, labelExpiryOf } from "../../../ui/devices/printing/labelDates";
import { EquipmentConverter, type BatchSheetRow } from "../data/EquipmentConverter";

const PRINT_LOGO = "/img/logo-print-horizontal.png";

/** The QR image of each cycle number, made once per cycle. */
function useCycleQrImages(cycles: string[]) {
  const [images, setImages] = useState<Record<string, string>>({});
  const key = [...new Set(cycles)].join("|");
  useEffect(() => {
    let current = true;
    void import("qrcode").then(async ({ default: QRCode }) => {
      const made: Record<string, string> = {};
      for (const cycle of key.split("|").filter(Boolean)) {
        try {
          made[cycle] = await QRCode.toDataURL(cycle, { width: 115, margin: 0 });
        } catch (error) {
          console.error(`Failed to generate QR code for ${cycle}:`, error);
        }
      }
      if (current) setImages(made);
    });
    return () => {
      current = false;
    };
  }, [key]);
  return images;
}

function SheetLine({ label, value }: { label: string; value: string }) {
  return (
    <Text fontSize="8px" fontWeight="extrabold" textTransform="uppercase" lineHeight="1.2" truncate>
      {label}: {value}
    </Text>
  );
}

/** One page per batch material, laid out for the label printer; hidden on screen. */
export const BatchSheet = forwardRef<HTMLDivElement, { rows: BatchSheetRow[] }>(function BatchSheet({ rows }, ref) {
  const images = useCycleQrImages(rows.map((row) => row.cycle));
  return (
    <Box display="none" data-testid="batch-sheet">
      <div ref={ref}>
        {rows.map((row, index) => (
          <Box key={index} w="189px" h="113px" p="5px" style={{ breakAfter: "page" }} data-testid="batch-sheet-page">
            <Box borderBottom="2px solid black">
              <SheetLine label={t("equipment:label:equipment")} value={row.equipmentName} />
              <SheetLine label={t("equipment:label:cycle")} value={row.cycle} />
              <SheetLine label={t("equipment:label:sterilization")} value={labelDate(row.sterilizationDate)} />
              <SheetLine label={t("equipment:label:expiration")} value={labelExpiryOf(row.sterilizationDate)} />
              <SheetLine label={t("equipment:label:sterilizationType")} value={row.sterilizationType} />
              <SheetLine label={t("equipment:label:responsible")} value={row.responsible} />
            </Box>
            <Flex align="center" gap="2px">
              <Image src={PRINT_LOGO} alt="" h="40px" />
              <Box w="1px" alignSelf="stretch" bg="black" />
              {images[row.cycle] ? <Image src={images[row.cycle]} alt={row.cycle} /> : null}
            </Flex>
          </Box>
        ))}
      </div>
    </Box>
  );
});

/** The batch's sheet rows, its element and a print handler; the screens only prepare it. */
export function useBatchSheet(batch: EquipmentBatch | null | undefined) {
  const { authUser } = useSessionContext();
  const ref = useRef<HTMLDivElement>(null);
  const rows = EquipmentConverter.toPrintFormat(batch, authUser?.user?.name);
  const print = useWebViewPrint({ contentRef: ref });
  return { ref, rows, print };
}
