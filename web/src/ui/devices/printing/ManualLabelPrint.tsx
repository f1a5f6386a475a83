import { Box, Flex } from "@chakra-ui/react";
import type { ManualLabel } from "../../../api/fragments/materials";
import { t } from "../../../app/i18n/t";
import { LabelFrame } from "./LabelFrame";
import { labelDate, labelExpiryOf } from "./labelDates";
import { QrImage } from "./labelImages";
import { LabelTextLine } from "./LabelTextLine";
import { PrintLogo } from "./PrintLogo";

export interface ManualLabelPrintProps {
  manualLabel: Pick<ManualLabel, "name" | "observation" | "barcode" | "createdAt">;
  responsibleName?: string;
}

/** A manual label, 560 by 280: logo and code above, its text lines below. */
export function ManualLabelPrint({ manualLabel, responsibleName }: ManualLabelPrintProps) {
  const { name, observation, barcode, createdAt } = manualLabel;
  return (
    <LabelFrame p="8px" data-testid="manual-label">
      <Flex h="60%" align="center" justify="space-evenly" flexShrink={0}>
        <PrintLogo variant="vertical" h="80%" />
        <Box w="2px" h="full" bg="black" />
        <QrImage text={barcode ?? ""} failureLine={`Failed to generate QR code for ${barcode ?? ""}:`} alt={`QR Code - ${name ?? ""}`} h="80%" />
      </Flex>
      <Flex
        direction="column"
        justify="flex-start"
        minH="37%"
        flexGrow={1}
        gap="0.1rem"
        borderTop="2px solid black"
        px="16px"
        py="2px"
        fontSize="15px"
        textAlign="center"
        textTransform="uppercase"
        overflow="hidden"
      >
        {/* A 20 px line cut the marks over its 22 px capitals; the band has the room for this one. */}
        <LabelTextLine fontSize="22px" lineHeight="28px" fontWeight="semibold">
          {t("qrcode:manualLabel:print:material")}: {name}
        </LabelTextLine>
        {observation ? (
          <LabelTextLine>
            {t("qrcode:manualLabel:print:observation")}: {observation}
          </LabelTextLine>
        ) : null}
        <LabelTextLine justify="center">
          <span style={{ marginRight: 4 }}>
            {t("qrcode:manualLabel:print:date")}:{labelDate(createdAt)}
          </span>
          <span style={{ marginRight: 4 }}>-</span>
          <span>
            {t("qrcode:manualLabel:print:expiration")}: {labelExpiryOf(createdAt)}
          </span>
        </LabelTextLine>
        <LabelTextLine>
          {t("qrcode:manualLabel:print:type")}: {t("qrcode:manualLabel:print:manual")}
        </LabelTextLine>
        {responsibleName ? (
          <LabelTextLine>
            {t("qrcode:manualLabel:print:responsible")}: {responsibleName}
          </LabelTextLine>
        ) : null}
      </Flex>
    </LabelFrame>
  );
}
