import { Box, Flex, Text } from "@chakra-ui/react";
import { forwardRef } from "react";
import { t } from "../../../app/i18n/t";
import { useSessionContext } from "../../../app/session/sessionContext";
import { LabelFrame } from "./LabelFrame";
import { labelDate, labelExpiry } from "./labelDates";
import { QrImage } from "./labelImages";
import { PrintLogo } from "./PrintLogo";

export interface MaterialLabelProps {
  qrCodeText?: string;
  name?: string;
  kitItemsCount?: number;
}

/** The label of one material, printed after an inspection; 560 by 280, border included. */
export const MaterialLabel = forwardRef<HTMLDivElement, MaterialLabelProps>(function MaterialLabel({ qrCodeText = "", name = "", kitItemsCount = 0 }, ref) {
  const { authUser } = useSessionContext();
  const inspector = authUser?.user?.name;
  const today = new Date();
  const withCount = kitItemsCount > 0;
  return (
    <LabelFrame ref={ref} justify="center" border="1px solid black" p="12px" pl="20px" data-testid="material-label">
      <Flex h="50%" align="center" justify="space-evenly" flexShrink={0}>
        <PrintLogo variant="vertical" h="75%" alignSelf="flex-end" mb="16px" />
        <Box w="2px" h="full" bg="black" />
        <QrImage text={qrCodeText} failureLine="Failed to generate QR code:" alt="QR Code" h="70%" alignSelf="flex-end" mb="16px" />
      </Flex>
      {/* The text band takes the rest of the box (not only 42 %) and the name one line, cut at the
          box's edge when too long: the dates and the inspector under it are never cut off. (A clip on
          the name itself would be drawn a few pixels off by the label's renderer.) */}
      <Flex
        direction="column"
        justify="flex-start"
        flex="1"
        minH="0"
        gap={withCount ? "6px" : "8px"}
        borderTop="2px solid black"
        px="16px"
        py="6px"
        fontSize="19px"
        fontWeight="semibold"
        textAlign="center"
        textTransform="uppercase"
        overflow="hidden"
      >
        <Text fontSize="24px" lineHeight="1" whiteSpace="nowrap" flexShrink={0}>
          {name}
        </Text>
        {withCount ? (
          <Text fontWeight="extrabold" lineHeight="1">
            {t("label:amount")}: {t("plural:itemWithCount", { count: kitItemsCount })}
          </Text>
        ) : null}
        <Flex justify="center" gap="4px" lineHeight="1.2">
          <span>
            {t("common:currentDate")}: <b style={{ fontWeight: 800 }}>{labelDate(today)}</b>
          </span>
          <span>-</span>
          <span>
            {t("qrcode:manualLabel:print:expiration")}: <b style={{ fontWeight: 800 }}>{labelDate(labelExpiry(today))}</b>
          </span>
        </Flex>
        {inspector ? (
          <Text fontWeight="extrabold" lineHeight="1">
            {t("label:inspectedBy")}: {inspector}
          </Text>
        ) : null}
      </Flex>
    </LabelFrame>
  );
});
