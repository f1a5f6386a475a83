import { Flex } from "@chakra-ui/react";
import { useState } from "react";
import { useParams } from "react-router";
import { useEquipmentBatch } from "../../../api/equipment/hooks";
import { t } from "../../../app/i18n/t";
import { ActionButton } from "../../../ui/buttons/ActionButton";
import { CustomFooter } from "../../../ui/dialogs/footerSlots";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { TitleBlock } from "../../../ui/titles/TitleBlock";
import { BatchPanel } from "../cards/BatchPanel";
import { BatchSheet, useBatchSheet } from "./BatchSheet";

/** A finished cycle: the batch is checked and its outcome chosen, once. */
export function BatchCleaningCheck() {
  const { id, batchId } = useParams();
  const { navigate, goBack } = useAppNavigation();
  const query = useEquipmentBatch({ id: Number(batchId) }, { enabled: !!batchId, refetchOnMount: "always" });
  const [chosen, setChosen] = useState(false);
  const sheet = useBatchSheet(query.data);
  const open = (flow: "failure-flow" | "success-flow") => {
    if (chosen) return;
    setChosen(true);
    navigate(`/equipment/${flow}/${id}/${batchId}`);
  };
  if (query.isFetching || !query.data) return <LoadingSpinner full h="100vh" request={query} />;
  return (
    <FullScreenDialog open animation={false} onClose={goBack} contentProps={{ "data-testid": "batch-cleaning-check" }}>
      <TitleBlock title={t("equipment:batch:checkCleaning:title")}>{t("equipment:batch:checkCleaning:message")}</TitleBlock>
      <Flex w="full" px="8">
        <BatchPanel equipment={query.data.equipment} equipmentBatch={query.data} hideSearch hideLastBatchTitle />
      </Flex>
      <BatchSheet ref={sheet.ref} rows={sheet.rows} />
      <CustomFooter>
        <ActionButton colorPalette="red" disabled={chosen} onClick={() => open("failure-flow")} data-testid="cleaning-report-failure">
          {t("action:report", { label: t("equipment:failure:name") })}
        </ActionButton>
        <ActionButton colorPalette="green" disabled={chosen} onClick={() => open("success-flow")} data-testid="cleaning-confirm">
          {t("action:confirm", { label: t("equipment:cleaning") })}
        </ActionButton>
      </CustomFooter>
    </FullScreenDialog>
  );
}
