import { Flex, Image, SimpleGrid } from "@chakra-ui/react";
import type { ReactNode } from "react";
import type { Equipment, EquipmentBatch } from "../../../api/fragments/equipment";
import { t } from "../../../app/i18n/t";
import { imageUrl } from "../../../ui/helpers/images";
import { Subtitle } from "../../../ui/titles/Subtitle";
import { EquipmentCard } from "./EquipmentCard";
import { PreviousBatchLink } from "./PreviousBatchLink";

export interface BatchEvidencePanelProps {
  equipment?: (Partial<Equipment> & { isFailureReason?: boolean }) | null;
  equipmentBatch?: Partial<EquipmentBatch> | null;
  children?: ReactNode;
}

/** Up to three photos a row, as many columns as photos. */
export function PhotoGrid({ photos, maxH = "235px" }: { photos: string[]; maxH?: string | Record<string, string> }) {
  return (
    <SimpleGrid columns={Math.min(photos.length, 3)} gap="4" w="full" justifyItems="center" data-testid="evidence-photos">
      {photos.map((photo, index) => (
        <Image
          key={`${index}-${photo.length}`}
          src={imageUrl(photo)}
          alt=""
          maxW="400px"
          maxH={maxH}
          w="full"
          h={maxH}
          objectFit="cover"
          borderRadius="xl"
          data-testid="evidence-photo"
        />
      ))}
    </SimpleGrid>
  );
}

/** The equipment card, the screen's content, the evidence photos and the batch redone from. */
export function BatchEvidencePanel({ equipment, equipmentBatch, children }: BatchEvidencePanelProps) {
  const photos = (equipmentBatch?.photos ?? []).map((photo) => photo.path).filter((path): path is string => !!path);
  return (
    <Flex direction="column" gap="6" w="full" data-testid="batch-evidence-panel">
      {equipment ? (
        <EquipmentCard
          name={equipment.name}
          photo={equipment.photo}
          license={equipment.license}
          sterilizationType={equipment.sterilizationType}
          lastBatch={equipment.lastBatch}
          createdAt={equipment.createdAt}
          isFailureReason={equipment.isFailureReason}
          equipmentBatch={equipmentBatch}
        />
      ) : null}
      {children}
      {photos.length > 0 ? (
        <>
          <Subtitle>{t("register:photo:title", { entity: t("entity:evidence") })}</Subtitle>
          <PhotoGrid photos={photos} />
        </>
      ) : null}
      {equipmentBatch?.previousBatchId ? <PreviousBatchLink previousBatchId={equipmentBatch.previousBatchId} /> : null}
    </Flex>
  );
}
