import { Flex, SimpleGrid } from "@chakra-ui/react";
import type { ExternalMaterial } from "../../../../api/fragments/materials";
import { t } from "../../../../app/i18n/t";
import { capitalize } from "../../../../app/i18n/letterCase";
import { ImageCard } from "../../../../ui/devices/camera/ImageCard";
import { imageOrPlaceholder } from "../../../../ui/helpers/images";
import { toExternalMaterialView, type MaterialRecord } from "../../../../ui/helpers/materialViews";
import { ImageWithPreview } from "../../../../ui/images/ImageWithPreview";
import { Subtitle } from "../../../../ui/titles/Subtitle";
import { DetailRow } from "../../../../ui/cards/DetailRow";
import { DetailCardFrame, isBlank, upper } from "./DetailCardFrame";

/** An external material's details; more than one photo adds a grid of them. */
export function ExternalMaterialDetailsCard({
  material,
  externalMaterial,
}: {
  material?: MaterialRecord | null;
  externalMaterial?: Partial<ExternalMaterial> | null;
}) {
  const shown = (externalMaterial ?? toExternalMaterialView(material)) as Partial<ExternalMaterial> | undefined;
  if (!shown) return null;
  const photos = shown.photos ?? [];
  const photo = shown.photo ?? photos[0]?.photo;
  const previews = photos.map((entry) => ({ name: shown.name ?? "", photo: entry.photo ?? undefined }));
  return (
    <Flex direction="column" gap="6" w="full">
      <DetailCardFrame
        testId="external-material-details-card"
        status={shown.status}
        photo={
          <ImageWithPreview
            src={imageOrPlaceholder(photo)}
            alt={shown.name ?? ""}
            w="full"
            h="full"
            objectFit="cover"
            previewItems={[{ name: shown.name ?? "", photo: photo ?? undefined }]}
          />
        }
      >
        <DetailRow caption="label:name">{shown.name}</DetailRow>
        {shown.externalMaterialType ? <DetailRow caption="label:type">{upper(shown.externalMaterialType.name)}</DetailRow> : null}
        {shown.materialTypeDetail ? <DetailRow caption="external-material:materialTypeDetail">{shown.materialTypeDetail}</DetailRow> : null}
        {shown.sterilizationType ? <DetailRow caption="label:sterilizationType">{upper(shown.sterilizationType.name)}</DetailRow> : null}
        {shown.location ? <DetailRow caption="label:location">{shown.location.name}</DetailRow> : null}
        {!isBlank(shown.description) ? <DetailRow caption="label:observation">{shown.description}</DetailRow> : null}
      </DetailCardFrame>
      {photos.length > 1 ? (
        <>
          <Subtitle>{capitalize(t("plural:photoWithCount_other", { count: "" }).trim())}</Subtitle>
          <SimpleGrid columns={3} gap="6" data-testid="external-material-photos">
            {photos.map((entry, index) => (
              <ImageCard
                key={entry.id ?? index}
                image={entry.photo}
                title={`${t("label:photo")} ${index + 1}/${photos.length}`}
                index={index}
                previewItems={previews}
              />
            ))}
          </SimpleGrid>
        </>
      ) : null}
    </Flex>
  );
}
