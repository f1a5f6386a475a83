import { Box, Flex, Grid, Text, type FlexProps } from "@chakra-ui/react";
import { t } from "../../app/i18n/t";
import { imageOrPlaceholder } from "../helpers/images";
import { toKitView, type MaterialRecord } from "../helpers/materialViews";
import { ImageWithPreview } from "../images/ImageWithPreview";
import { Tag } from "../layout/Tag";
import { statusPalette } from "../lists/statusColors";
import { DetailRow, type DetailRowProps } from "./DetailRow";

type Named = { name?: string | null; [member: string]: unknown } | null | undefined;
type KitLike = Record<string, unknown> & {
  name?: string | null;
  photo?: string | null;
  supplier?: string | null;
  doctor?: string | null;
  description?: string | null;
  hasDivergence?: boolean | null;
  kitItems?: unknown[] | null;
  status?: { name?: string | null; variant?: string | null } | null;
  location?: Named;
  arsenalType?: Named;
  sterilizationType?: Named;
  medicalSpecialties?: Named[] | null;
};

export interface KitDetailsCardProps extends FlexProps {
  /** A generic material record, shown through its kit view. */
  material?: MaterialRecord | null;
  /** A kit record or the kit form's values; wins over `material`. */
  kit?: KitLike | null;
  kitItems?: unknown[];
  medicalSpecialties?: string[];
  sterilizationType?: string;
  arsenalType?: string;
}

const upper = (text: unknown) => (typeof text === "string" ? text.toUpperCase() : "");

function Detail(props: Omit<DetailRowProps, "testId">) {
  return <DetailRow {...props} testId="kit-detail" />;
}

/** A kit's summary: photo with its status and divergence, and its main data. */
export function KitDetailsCard({ material, kit, kitItems, medicalSpecialties, sterilizationType, arsenalType, ...layout }: KitDetailsCardProps) {
  const shown = (kit ?? toKitView(material)) as KitLike | undefined;
  if (!shown) return null;
  const specialtyNames = (shown.medicalSpecialties ?? []).map((entry) => entry?.name).filter((name): name is string => !!name);
  const specialties = specialtyNames.length > 0 ? specialtyNames : (medicalSpecialties ?? []);
  const count = kitItems?.length ?? shown.kitItems?.length ?? 0;
  const description = typeof shown.description === "string" ? shown.description.trim() : "";
  return (
    <Flex bg="primary.300" color="white" borderRadius="3xl" p="6" gap="8" w="full" data-testid="kit-details-card" {...layout}>
      <Box position="relative" flexShrink={0} w={{ base: "40", xl: "48" }} borderRadius="2xl" overflow="hidden">
        <ImageWithPreview
          src={imageOrPlaceholder(shown.photo)}
          alt={shown.name ?? ""}
          w="full"
          h="full"
          objectFit="cover"
          previewItems={[{ name: shown.name ?? "", photo: shown.photo ?? undefined }]}
        />
        {shown.status?.name ? (
          <Tag position="absolute" top="2" right="2" colorPalette={statusPalette(shown.status.variant)} data-testid="kit-status">
            {shown.status.name}
          </Tag>
        ) : null}
        {shown.hasDivergence === true ? (
          <Text position="absolute" bottom="0" insetX="0" bg="red.500" textAlign="center" py="1" data-testid="kit-divergence">
            {t("label:hasDivergence")}
          </Text>
        ) : null}
      </Box>
      <Grid templateColumns={{ base: "repeat(2, 1fr)", xl: "repeat(4, 1fr)" }} gap="4" flex="1">
        <Detail caption="label:name" span={{ base: 1, xl: 3 }} lines={2}>
          <Text as="span" fontSize="2xl">
            {upper(shown.name)}
          </Text>
        </Detail>
        <Detail caption="label:items">{count}</Detail>
        <Detail caption="label:supplier" lines={1}>
          {upper(shown.supplier)}
        </Detail>
        <Detail caption="label:doctor" lines={1}>
          {upper(shown.doctor)}
        </Detail>
        <Detail caption="label:medicalSpecialties">{upper(specialties.join(", "))}</Detail>
        <Detail caption="label:arsenalType">{upper(shown.arsenalType?.name ?? arsenalType)}</Detail>
        <Detail caption="label:sterilizationType">{upper(shown.sterilizationType?.name ?? sterilizationType)}</Detail>
        {shown.location ? (
          <Detail caption="label:location" lines={1}>
            {shown.location.name}
          </Detail>
        ) : null}
        {description ? (
          <Detail caption="label:observation" span={{ base: 2 }} lines={3}>
            {upper(description)}
          </Detail>
        ) : null}
      </Grid>
    </Flex>
  );
}
