import { Box, Flex, Grid, GridItem, Image, Text } from "@chakra-ui/react";
import type { EquipmentBatch } from "../../../api/fragments/equipment";
import type { ChoiceListElement } from "../../../api/commonRecords";
import { t } from "../../../app/i18n/t";
import { formatDateAtTime } from "../../../ui/helpers/dates";
import { imageOrPlaceholder } from "../../../ui/helpers/images";
import { Tag } from "../../../ui/layout/Tag";
import { batchStatusPalette } from "./batchStatusColors";

export interface EquipmentCardProps {
  name?: string | null;
  photo?: string | null;
  license?: string | null;
  sterilizationType?: Partial<ChoiceListElement> | null;
  lastBatch?: number | null;
  equipmentBatch?: Partial<EquipmentBatch> | null;
  isFailureReason?: boolean;
  createdAt?: string | null;
  onClick?: () => void;
}

interface FactRow {
  key: string;
  label: string;
  value: unknown;
}

const isShown = (value: unknown) => value !== undefined && value !== null && value !== "" && value !== 0;

function factRows({ sterilizationType, lastBatch, license, equipmentBatch: batch, isFailureReason, createdAt }: EquipmentCardProps): FactRow[] {
  const isRoutineTest = !!batch?.testRoutine?.id;
  const rows: FactRow[] = [
    { key: "sterilization", label: t("label:sterilization"), value: sterilizationType?.name },
    { key: "lastBatch", label: t("common:lastBatch", { label: `(${t("common:creation")})` }), value: lastBatch },
    { key: "license", label: t("label:license"), value: license ? String(license).toUpperCase() : undefined },
    { key: "batch", label: t("label:batch"), value: batch?.batch },
    { key: "materials", label: t("label:materials"), value: batch?.materials?.length },
    { key: "startDate", label: t("label:startDate"), value: formatDateAtTime(batch?.startDate) },
    { key: "endDate", label: t("label:endDate"), value: formatDateAtTime(batch?.endDate) },
    { key: "expirationDate", label: t("label:expirationDate"), value: isRoutineTest ? undefined : formatDateAtTime(batch?.expirationDate) },
    { key: "reason", label: isFailureReason ? t("label:failureReason") : t("common:observations"), value: batch?.reason },
    { key: "creationDate", label: t("label:creationDate"), value: batch?.createdAt ? undefined : formatDateAtTime(createdAt) },
    { key: "batchCreatedAt", label: t("equipment:label:batchCreatedAt"), value: formatDateAtTime(batch?.createdAt) },
  ];
  return rows.filter((row) => isShown(row.value));
}

/** The grey card of one equipment with the facts of one batch. */
export function EquipmentCard(props: EquipmentCardProps) {
  const { name, photo, equipmentBatch, onClick } = props;
  const status = equipmentBatch?.status;
  const picture = <Image src={imageOrPlaceholder(photo)} alt={name ?? ""} w="full" h="full" objectFit="cover" />;
  return (
    <Flex
      direction={{ base: "column-reverse", lg: "row" }}
      bg="gray.500"
      color="white"
      fontWeight="light"
      borderRadius="2xl"
      overflow="hidden"
      w="full"
      cursor={onClick ? "pointer" : undefined}
      onClick={onClick}
      data-testid="equipment-card"
      data-status={status ?? ""}
    >
      <Box position="relative" w={{ base: "full", lg: "58.33%" }} minH={{ base: "12rem", lg: "16rem" }} flexShrink={0}>
        {picture}
        {status ? (
          <Tag
            display={{ base: "none", lg: "inline-flex" }}
            position="absolute"
            top="3"
            right="3"
            borderRadius="full"
            maxW="10rem"
            colorPalette={batchStatusPalette(status)}
            variant="surface"
            data-testid="batch-status-tag"
          >
            <Text as="span" truncate display="block">
              {t(`equipment:batch:status.${status}`)}
            </Text>
          </Tag>
        ) : null}
      </Box>
      <Grid templateColumns={{ base: "repeat(2, 1fr)", xl: "repeat(4, 1fr)" }} gap="3" p="6" flex="1" alignContent="start">
        <GridItem colSpan={{ base: 2, xl: 4 }}>
          <Text fontSize="2xl" lineHeight="clipped" fontWeight="semibold" textTransform="uppercase" truncate data-testid="equipment-card-name">
            {name}
          </Text>
        </GridItem>
        {factRows(props).map((row) => (
          <GridItem key={row.key} colSpan={row.key === "reason" ? { base: 2, xl: 4 } : 2} data-testid={`equipment-card-${row.key}`}>
            {/* A row wraps rather than cut: the dates and a failure's reason are read before they are saved. */}
            <Text overflowWrap="anywhere">
              {row.label}:{" "}
              <Text as="span" textTransform="uppercase">
                {String(row.value)}
              </Text>
            </Text>
          </GridItem>
        ))}
      </Grid>
    </Flex>
  );
}
