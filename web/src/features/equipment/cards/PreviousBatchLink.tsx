import { Flex } from "@chakra-ui/react";
import { useEquipmentBatch } from "../../../api/equipment/hooks";
import { t } from "../../../app/i18n/t";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { Subtitle } from "../../../ui/titles/Subtitle";
import { EquipmentCard } from "./EquipmentCard";

/** The card of the batch this one was redone from; a tap opens that batch. */
export function PreviousBatchLink({ previousBatchId }: { previousBatchId: number }) {
  const { navigate } = useAppNavigation();
  const { data: batch } = useEquipmentBatch({ id: previousBatchId });
  const equipment = batch?.equipment;
  if (!batch || !equipment) return null;
  return (
    <Flex direction="column" gap="4" w="full" data-testid="previous-batch-link">
      <Subtitle textAlign="left">{`${t("common:previousBatch")} - ${batch.batch ?? ""}`}</Subtitle>
      <EquipmentCard
        name={equipment.name}
        photo={equipment.photo}
        sterilizationType={equipment.sterilizationType}
        equipmentBatch={batch}
        isFailureReason
        onClick={() => navigate(`/equipment/batch-details/${equipment.id}/${previousBatchId}`)}
      />
    </Flex>
  );
}
