import { Flex, Heading, Text } from "@chakra-ui/react";
import { t } from "../../../../app/i18n/t";
import { TransText } from "../../../../app/i18n/TransText";
import { useSessionContext } from "../../../../app/session/sessionContext";
import { entryMaterial } from "../form/marathonMaterials";
import { MarathonMaterialGrid } from "../MarathonMaterialGrid";
import type { MarathonAction } from "../marathonRules";

/** The unit whose marathon starts or finishes, and every material of the current marathon. */
export function MarathonInfo({ action }: { action: MarathonAction }) {
  const { currentSurgeryMarathon: marathon } = useSessionContext();
  return (
    <Flex direction="column" gap="6" w="full" px={{ base: 6, lg: 12 }} pt="6" data-testid="marathon-info">
      <Text fontSize={{ base: "2xl", xl: "xl" }} textAlign="center" data-testid="marathon-info-action">
        <TransText i18nKey={`marathon:${action}:action`} values={{ location: marathon?.location?.name ?? "" }} />
      </Text>
      <Heading as="h2" fontWeight="normal" fontSize={{ base: "2xl", xl: "xl" }}>
        {t("marathon:confirmMaterials")}
      </Heading>
      <MarathonMaterialGrid
        columns={{ base: 2, xl: 3 }}
        entries={(marathon?.materials ?? []).map((entry) => ({ key: entry.materialId, material: entryMaterial(entry) }))}
      />
    </Flex>
  );
}
