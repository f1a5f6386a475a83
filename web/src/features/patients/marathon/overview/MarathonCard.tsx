import { Box, Flex, Text } from "@chakra-ui/react";
import { useState } from "react";
import type { CommonSurgeryMarathon, SurgeryMarathon, SurgeryMarathonMaterial } from "../../../../api/fragments/surgeryMarathon";
import { t } from "../../../../app/i18n/t";
import { FullScreenDialog } from "../../../../ui/dialogs/FullScreenDialog";
import { DateFormatKey, formatDate, formatDateOnly } from "../../../../ui/helpers/dates";
import { CountBar } from "../../../../ui/lists/CountBar";
import { cardDispatchDate, marathonCardView } from "../marathonRules";
import { entryMaterial } from "../form/marathonMaterials";
import { MarathonMaterialGrid } from "../MarathonMaterialGrid";

const gridEntries = (entries: SurgeryMarathonMaterial[]) => entries.map((entry) => ({ key: entry.materialId, material: entryMaterial(entry) }));

function CardRow({ label, value, testId }: { label: string; value: string | number; testId: string }) {
  return (
    <Flex gap="2" fontSize={{ base: "xl", xl: "md" }} data-testid={testId}>
      <Text fontWeight="semibold">{`${t(label)}:`}</Text>
      <Text>{value}</Text>
    </Flex>
  );
}

/** One marathon's summary; a press opens its processed and lost materials. Nothing without a marathon. */
export function MarathonCard({ marathon, isPrevious = false }: { marathon?: SurgeryMarathon | CommonSurgeryMarathon | null; isPrevious?: boolean }) {
  const [open, setOpen] = useState(false);
  if (!marathon) return null;
  const view = marathonCardView(marathon, isPrevious);
  const dispatchDate = cardDispatchDate(marathon, isPrevious);
  const colour = `${view.colour}.500`;
  return (
    <>
      {/* A flex column: a button centres its content, so the card stretched to its neighbour's
          height drew its top band away from its top border. */}
      <Box
        as="button"
        display="flex"
        flexDirection="column"
        justifyContent="flex-start"
        textAlign="left"
        w={{ base: "full", lg: "50%" }}
        borderWidth="4px"
        borderColor={colour}
        borderRadius="xl"
        overflow="hidden"
        onClick={() => setOpen(true)}
        data-testid="marathon-card"
        data-kind={view.kind}
      >
        <Flex h="36px" bg={colour} color="white" align="center" px="4" fontWeight="semibold" data-testid="marathon-card-status">
          {t(view.status)}
        </Flex>
        <Flex direction="column" gap="1" p="4">
          <Text fontSize={{ base: "2xl", xl: "lg" }} fontWeight="bold" data-testid="marathon-card-location">
            {marathon.location?.name}
          </Text>
          {marathon.startedAt ? (
            <CardRow label="marathon:details:startedAt" value={formatDate(marathon.startedAt, DateFormatKey.DATE_TIME)} testId="marathon-card-started" />
          ) : null}
          {marathon.finishedAt ? (
            <CardRow label="marathon:details:finishedAt" value={formatDate(marathon.finishedAt, DateFormatKey.DATE_TIME)} testId="marathon-card-finished" />
          ) : null}
          {dispatchDate ? (
            <CardRow label="marathon:details:dispatchDate" value={formatDateOnly(dispatchDate, DateFormatKey.DATE_TIME)} testId="marathon-card-dispatch" />
          ) : null}
          <CardRow label={view.materialsCaption} value={view.processed.length} testId="marathon-card-processed" />
          {view.notProcessed.length > 0 ? (
            <CardRow label="marathon:details:lostMaterials" value={view.notProcessed.length} testId="marathon-card-lost" />
          ) : null}
          <CardRow label="menu:common:surgeryProcess:label" value={marathon.surgeriesCount ?? 0} testId="marathon-card-surgeries" />
        </Flex>
      </Box>
      <FullScreenDialog open={open} onClose={() => setOpen(false)} data-testid="marathon-card-dialog">
        <Flex direction="column" gap="6" w="full" px="6">
          <Text fontSize={{ base: "3xl", xl: "2xl" }} textAlign="center">
            {marathon.location?.name}
          </Text>
          <CountBar title={t(view.materialsCaption)} count={view.processed.length} />
          <MarathonMaterialGrid entries={gridEntries(view.processed)} />
          {view.notProcessed.length > 0 ? (
            <>
              <CountBar bg="red.500" title={t("marathon:details:lostMaterials")} count={view.notProcessed.length} data-testid="marathon-card-dialog-lost" />
              <MarathonMaterialGrid entries={gridEntries(view.notProcessed)} />
            </>
          ) : null}
        </Flex>
      </FullScreenDialog>
    </>
  );
}
