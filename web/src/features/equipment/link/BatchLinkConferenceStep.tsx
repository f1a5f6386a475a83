import { Flex } from "@chakra-ui/react";
import { useEffect, useRef } from "react";
import { useParams } from "react-router";
import { useCreateEquipmentBatch, useEquipment } from "../../../api/equipment/hooks";
import type { BatchMaterialEntry } from "../../../api/equipment/types";
import { t } from "../../../app/i18n/t";
import { useFormContext } from "../../../ui/form/formContext";
import { optionToNumber } from "../../../ui/form/options";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { SuccessTitleBlock } from "../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { EquipmentCard } from "../cards/EquipmentCard";
import type { BatchLinkValues } from "../data/batchSchemas";
import { EquipmentConverter } from "../data/EquipmentConverter";
import { BatchLinkVariant } from "./batchLinkSteps";
import { LinkedMaterialsGrid } from "./LinkedMaterialsGrid";

/** The batch to be created: the equipment and what goes in it; finish creates it. */
export function BatchLinkConferenceStep({ variant = BatchLinkVariant.AUTOCLAVE }: { variant?: BatchLinkVariant }) {
  const { batchId } = useParams();
  const { navigate } = useAppNavigation();
  const { form } = useFormContext<BatchLinkValues>();
  const { sharedData, setNextLabel, setHandleNextAction, setIsNextButtonDisabled, setIsPrevButtonDisabled } = useStepperContext<BatchMaterialEntry[]>();
  const creation = useCreateEquipmentBatch();
  const values = form.getValues();
  const equipmentId = optionToNumber(values.equipment);
  const routineId = optionToNumber(values.testRoutine);
  const equipment = useEquipment({ id: equipmentId }, { enabled: equipmentId > 0 });
  const list = sharedData ?? [];
  const isRoutine = variant === BatchLinkVariant.TEST_ROUTINE;

  // Set from the first press until the answer, so a double press creates one batch.
  const creating = useRef(false);
  const create = () => {
    if (creating.current) return;
    creating.current = true;
    const materialIds = list.map((entry) => entry.material?.id).filter((id): id is number => typeof id === "number");
    const input = EquipmentConverter.toBatchCreationInput(equipmentId, values.batch ?? "", materialIds, batchId, routineId || undefined);
    creation.mutate({ input }, { onSettled: () => void (creating.current = false) });
  };

  useEffect(() => {
    setNextLabel("finish");
    setHandleNextAction(create);
    setIsNextButtonDisabled(creation.isPending);
    setIsPrevButtonDisabled(creation.isPending || routineId > 0);
    // The footer follows the creation's state.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [creation.isPending]);

  const record = equipment.data;
  return (
    <Flex direction="column" gap="8" w="full" pt="6" data-testid="batch-link-conference">
      <SuccessTitleBlock title={t("success:materialLinked:linkCompleted")}>
        {t(isRoutine ? "success:materialLinked:linkCompletedMessage" : "success:materialLinked:materialsLinkedToAutoclave")}
      </SuccessTitleBlock>
      {record ? (
        <EquipmentCard
          name={record.name}
          license={record.license}
          photo={record.photo}
          sterilizationType={record.sterilizationType}
          createdAt={record.createdAt}
        />
      ) : null}
      <LinkedMaterialsGrid materials={list.map((entry) => entry.material)} />
      <ResultDialog
        isSuccess={creation.isSuccess}
        isError={creation.isError}
        error={creation.error}
        onSubmit={create}
        title="success:materialLinked:linkCompleted"
        message={isRoutine ? "success:materialLinked:linkCompletedMessage" : "success:materialLinked:materialsLinkedSuccessfully"}
        // A created batch has one way on: to the batch history.
        noCloseButton
        noCloseIcon
        onConfirm={() => navigate("/equipment/history")}
      />
    </Flex>
  );
}
