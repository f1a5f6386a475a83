import { Box, Flex, Heading, Image, Text } from "@chakra-ui/react";
import { forwardRef, type ReactNode } from "react";
import { t } from "../../../app/i18n/t";
import { useSessionContext } from "../../../app/session/sessionContext";
import { DateFormatKey, formatDate, formatTime } from "../../helpers/dates";
import { imageUrl } from "../../helpers/images";
import { Logo } from "../../Logo";
import { UserAvatar } from "../../shell/UserAvatar";

export interface ExternalMaterialReceiptProps {
  name?: string;
  materialTypeLabel?: string;
  materialTypeDetail?: string;
  sterilizationTypeLabel?: string;
  description?: string | null;
  photos?: string[];
  createdAt?: string | null;
}

function ReceiptLine({ caption, value }: { caption: string; value?: string }) {
  return (
    <Text textTransform="uppercase">
      <Text as="span" fontWeight="semibold">
        {caption}:
      </Text>{" "}
      {value ?? ""}
    </Text>
  );
}

function Section({ title, minH, children, testId }: { title: string; minH: string; children?: ReactNode; testId: string }) {
  return (
    <Box border="1px solid" borderColor="gray.300" borderRadius="md" p="4" minH={minH} data-testid={testId}>
      <Text fontWeight="semibold" textTransform="uppercase" mb="2">
        {title}
      </Text>
      {children}
    </Box>
  );
}

/** The receipt of a registered external material, with room for signatures; hidden on screen. */
export const ExternalMaterialReceipt = forwardRef<HTMLDivElement, ExternalMaterialReceiptProps>(function ExternalMaterialReceipt(
  { name, materialTypeLabel, materialTypeDetail, sterilizationTypeLabel, description, photos = [], createdAt },
  ref,
) {
  const { authUser } = useSessionContext();
  const user = authUser?.user;
  return (
    <Box display="none" data-testid="external-material-receipt-frame">
      <div ref={ref} style={{ breakAfter: "page" }} data-testid="external-material-receipt">
        <Flex direction="column" gap="4" bg="white" border="1px solid" borderColor="gray.300" borderRadius="lg" p="6">
          <Flex align="center" gap="6">
            <Logo variant="horizontal" h="80px" />
            <Heading as="h1" fontSize="2xl">
              {t("external-material:print:receiptHeader")}
            </Heading>
          </Flex>
          <Box border="1px solid" borderColor="gray.300" borderRadius="md" p="4">
            <Text fontSize="2xl" fontWeight="semibold">
              {name}
            </Text>
            <ReceiptLine caption={t("external-material:print:type")} value={materialTypeLabel} />
            <ReceiptLine caption={t("external-material:print:typeDetail")} value={materialTypeDetail} />
            <ReceiptLine caption={t("external-material:print:sterilization")} value={sterilizationTypeLabel} />
            <Flex gap="4" mt="4" wrap="wrap" data-testid="receipt-photos">
              {photos.map((photo, index) => (
                <Image
                  key={index}
                  src={imageUrl(photo)}
                  alt={`${name ?? ""} - ${index + 1}`}
                  w="200px"
                  h="200px"
                  objectFit="cover"
                  border="1px solid"
                  borderColor="gray.300"
                />
              ))}
            </Flex>
          </Box>
          <Section title={t("common:observations")} minH="200px" testId="receipt-observations">
            {description ? (
              <Text textTransform="uppercase" whiteSpace="pre-line">
                {description}
              </Text>
            ) : null}
          </Section>
          <Section title={t("external-material:print:signatures")} minH="140px" testId="receipt-signatures" />
          <Flex justify="space-between" align="center">
            {createdAt ? (
              <Flex direction="column" color="gray.500">
                <Text>{t("external-material:print:creationDate", { date: formatDate(createdAt, DateFormatKey.DATE) })}</Text>
                <Text>{t("external-material:print:creationTime", { time: formatTime(createdAt) })}</Text>
              </Flex>
            ) : (
              <span />
            )}
            {user ? (
              <Flex align="center" gap="3">
                <UserAvatar name={user.name} photo={user.photo} size="md" colorPalette="purple" />
                <Text>{user.name}</Text>
              </Flex>
            ) : null}
          </Flex>
        </Flex>
      </div>
    </Box>
  );
});
