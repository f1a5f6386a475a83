import { Box, Flex, Heading, Image, SimpleGrid, Text } from "@chakra-ui/react";
import { forwardRef } from "react";
import { t } from "../../../../app/i18n/t";
import { TransText } from "../../../../app/i18n/TransText";
import { useSessionContext } from "../../../../app/session/sessionContext";
import { ImageCard } from "../../../../ui/devices/camera/ImageCard";
import { DateFormatKey, formatDate } from "../../../../ui/helpers/dates";
import { imageOrPlaceholder } from "../../../../ui/helpers/images";
import { Logo } from "../../../../ui/Logo";
import { UserAvatar } from "../../../../ui/shell/UserAvatar";
import { useMarathonMaterials } from "../form/useMarathonMaterials";
import { receiptColumns, type MarathonAction } from "../marathonRules";

/** One printed page: the unit, the processed and lost materials, room for signatures, the date and who printed it. */
export const MarathonReceipt = forwardRef<HTMLDivElement, { action: MarathonAction }>(function MarathonReceipt({ action }, ref) {
  const { currentSurgeryMarathon: marathon, authUser } = useSessionContext();
  const { processedMaterials, nonProcessedMaterials } = useMarathonMaterials();
  if (!marathon) return null;
  const unit = marathon.location?.name ?? "";
  const user = authUser?.user;
  return (
    <Box ref={ref} data-testid="marathon-receipt">
      <Flex
        direction="column"
        gap="6"
        w="full"
        minH="100vh"
        bg="white"
        borderWidth="1px"
        borderColor="gray.300"
        borderRadius="xl"
        p="8"
        css={{ pageBreakAfter: "always" }}
      >
        <Flex align="center" gap="6">
          <Logo variant="horizontal" h="80px" />
          <Text fontSize="xl">
            <TransText i18nKey={`marathon:${action}:materialsProcessList`} values={{ location: unit }} />
          </Text>
        </Flex>
        <SimpleGrid
          columns={receiptColumns(processedMaterials.length)}
          gap="4"
          data-testid="marathon-receipt-processed"
          data-columns={receiptColumns(processedMaterials.length)}
        >
          {processedMaterials.map((material) => (
            <ImageCard key={String(material.id)} image={material.photo} title={material.name ?? ""} description={unit} />
          ))}
        </SimpleGrid>
        {nonProcessedMaterials.length > 0 ? (
          <Flex direction="column" gap="4" data-testid="marathon-receipt-lost">
            <Heading as="h3" textAlign="center" fontSize="xl">
              {t(`marathon:${action}:lostMaterial`, { count: nonProcessedMaterials.length })}
            </Heading>
            <SimpleGrid columns={3} gap="4">
              {nonProcessedMaterials.map((material) => (
                <Flex key={String(material.id)} direction="column" gap="1">
                  <Image src={imageOrPlaceholder(material.photo)} alt="" h="24" objectFit="cover" borderRadius="md" />
                  <Text fontWeight="semibold">{material.name}</Text>
                  <Text>{material.nonProcessedReason}</Text>
                </Flex>
              ))}
            </SimpleGrid>
          </Flex>
        ) : null}
        <Box minH="200px" borderWidth="1px" borderColor="gray.300" borderRadius="md" p="4">
          <Text fontWeight="semibold">{t("external-material:print:signatures")}</Text>
        </Box>
        <Flex justify="space-between" align="center" mt="auto">
          <Text data-testid="marathon-receipt-date">
            {marathon.startedAt ? `${t(`marathon:${action}:processDate:label`)}: ${formatDate(marathon.startedAt, DateFormatKey.DATE_TIME)}` : ""}
          </Text>
          <Flex align="center" gap="3">
            <UserAvatar name={user?.name} photo={user?.photo} size="md" />
            <Text>{user?.name}</Text>
          </Flex>
        </Flex>
      </Flex>
    </Box>
  );
});
