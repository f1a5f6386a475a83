import { Text, VStack } from "@chakra-ui/react";
import { useCallback } from "react";
import { reportableError, type ApiError } from "../../../../api/client";
import { useInspectionMaterialPrintTag } from "../../../../api/inspection/hooks";
import { ErrorDialog } from "../../../../ui/dialogs/StatusDialogs";
import type { InspectionRecord } from "../inspectionRecord";

export interface TagFailure {
  name: string;
  error: ApiError;
}

/** Records every material's printed tag and answers the refusals, each with the material's name. */
export function useRecordPrintedTags() {
  const { mutateAsync } = useInspectionMaterialPrintTag();
  return useCallback(
    async (materials: InspectionRecord[]): Promise<TagFailure[]> => {
      const answers = await Promise.allSettled(materials.map((material) => mutateAsync({ id: material.materialId as number })));
      return answers.flatMap((answer, index) => {
        if (answer.status === "fulfilled") return [];
        const error = answer.reason as ApiError;
        console.error("Failed to record the printed tag:", reportableError(error));
        return [{ name: materials[index].name ?? String(materials[index].barcode ?? ""), error }];
      });
    },
    [mutateAsync],
  );
}

/** The tags whose record was refused, each with its exception id. */
export function TagFailureDialog({ failures, onClose }: { failures: TagFailure[]; onClose: () => void }) {
  return (
    <ErrorDialog
      open={failures.length > 0}
      noCloseButton
      message="error:tryAgain"
      onConfirm={onClose}
      onClose={onClose}
      onCloseFromIcon={onClose}
      data-testid="tag-failure-dialog"
    >
      <VStack mt="8" gap="2" data-testid="tag-failures">
        {failures.map(({ name, error }, index) => (
          <Text key={`${name}-${index}`} fontSize="xl" color="gray.500" data-testid="tag-failure">
            {name}
            {error.exceptionId ? ` (${error.exceptionId})` : ""}
          </Text>
        ))}
      </VStack>
    </ErrorDialog>
  );
}
