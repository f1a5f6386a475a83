import { Box, Flex, Image, Text } from "@chakra-ui/react";
import QRCode from "qrcode";
import { useEffect, useState } from "react";
import type { Patient, Surgery } from "../../../api/fragments/patients";
import { t } from "../../../app/i18n/t";
import { PrintLogo } from "../../../ui/devices/printing/PrintLogo";
import { formatDateOnly } from "../../../ui/helpers/dates";
import { eyeSideText, getSurgeryTypeName, getSurgeryTypeObservation } from "../../../ui/patients/surgeryNaming";

function useQrImage(text: string | null | undefined): string | undefined {
  const [image, setImage] = useState<string>();
  useEffect(() => {
    if (!text?.trim()) return setImage(undefined);
    let live = true;
    QRCode.toDataURL(text, { width: 80, margin: 0 })
      .then((url) => live && setImage(url))
      .catch((failure: unknown) => console.error("Failed to draw the wristband code:", failure));
    return () => {
      live = false;
    };
  }, [text]);
  return image;
}

const Rule = () => <Box w="2px" alignSelf="stretch" bg="gray.300" />;

/** The wristband as printed, on screen: a strip 1850 by 200 pixels. */
export function WristbandPreview({ patient, surgery }: { patient: Patient; surgery: Surgery }) {
  const qr = useQrImage(patient.barcode);
  const lens = getSurgeryTypeObservation(surgery);
  return (
    <Flex w="1850px" h="200px" bg="white" pt="25px" pl="500px" gap="4" fontSize="26px" textTransform="uppercase" data-testid="wristband-preview">
      <PrintLogo h="full" />
      <Rule />
      <Flex direction="column" flex="1" minW="0" gap="1">
        <Flex justify="space-between" gap="4">
          <Text fontSize="34px" fontWeight="bold" lineClamp={1} data-testid="wristband-name">
            {patient.name}
          </Text>
          <Text whiteSpace="nowrap" data-testid="wristband-birth">
            {t("label:birth")}: {formatDateOnly(patient.birthDate)}
          </Text>
        </Flex>
        <Flex justify="space-between" gap="4">
          <Flex direction="column" minW="0">
            <Text>
              {t("label:laterality")}: {eyeSideText(surgery.eye) || "—"}
            </Text>
            <Text lineClamp={lens.value ? 1 : 2} data-testid="wristband-surgery-type">
              {t("label:surgeryType")}: {getSurgeryTypeName(surgery)}
            </Text>
            {lens.value ? (
              <Text data-testid="wristband-lens">
                {lens.label}: {lens.value}
              </Text>
            ) : null}
          </Flex>
          {patient.observation ? (
            <Flex direction="column" textAlign="right" fontSize="24px" fontStyle="italic" maxW="40%">
              <Text>{t("common:observations")}</Text>
              <Text lineClamp={3}>{patient.observation}</Text>
            </Flex>
          ) : null}
        </Flex>
      </Flex>
      <Rule />
      {qr ? <Image src={qr} alt="" w="80px" h="80px" data-testid="wristband-qr" /> : null}
    </Flex>
  );
}

/** The preview in its printing-screen frame: the strip's left padding hidden, scaled down. */
export function FramedWristbandPreview(props: { patient: Patient; surgery: Surgery }) {
  return (
    <Box
      w="1410px"
      h="220px"
      borderWidth="2px"
      borderColor="gray.300"
      overflow="hidden"
      transform={{ base: "scale(0.5)", "2xl": "scale(0.55)" }}
      flex="none"
      my="-55px"
    >
      <Box ml="-500px">
        <WristbandPreview {...props} />
      </Box>
    </Box>
  );
}
