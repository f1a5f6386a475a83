import { Flex } from "@chakra-ui/react";
import { ArrowUpToLine } from "lucide-react";
import { t } from "../../../../app/i18n/t";
import { TransText } from "../../../../app/i18n/TransText";
import { useSessionContext } from "../../../../app/session/sessionContext";
import { ActionButton } from "../../../../ui/buttons/ActionButton";
import { FooterBar } from "../../../../ui/buttons/FooterBar";
import { OutlineButton } from "../../../../ui/buttons/OutlineButton";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { MenuCard } from "../../../../ui/shell/MenuCard";
import { entryMaterial } from "../form/marathonMaterials";
import { MarathonMaterialGrid } from "../MarathonMaterialGrid";
import { detailsView } from "../marathonRules";
import { MarathonCard } from "./MarathonCard";

/** The previous and current marathons side by side, their materials, and the action the current one allows. */
export function MarathonDetailsScreen() {
  const { currentSurgeryMarathon: marathon } = useSessionContext();
  const { navigate, goBack } = useAppNavigation();
  if (!marathon) {
    return (
      <Flex flex="1" align="center" justify="center" p="10" data-testid="marathon-details">
        <MenuCard
          icon={<ArrowUpToLine size={48} />}
          label={t("menu:marathon:start:label")}
          description={<TransText i18nKey="marathon:header:noMarathonInitialized" />}
          url="/surgery-marathon/start"
        />
      </Flex>
    );
  }
  const { action, shown, greyed } = detailsView(marathon);
  const entries = [
    ...shown.map((entry) => ({ key: entry.materialId, material: entryMaterial(entry) })),
    ...greyed.map((entry) => ({ key: entry.materialId, material: entryMaterial(entry), greyed: true })),
  ];
  return (
    <Flex direction="column" flex="1" minH="0" data-testid="marathon-details" data-action={action}>
      <Flex flex="1" direction="column" gap="8" overflowY="auto" p="6">
        <Flex direction={{ base: "column", lg: "row" }} gap="6" w="full">
          <MarathonCard marathon={marathon.previousMarathon} isPrevious />
          <MarathonCard marathon={marathon} />
        </Flex>
        <MarathonMaterialGrid entries={entries} />
      </Flex>
      <FooterBar>
        <OutlineButton onClick={goBack} data-testid="marathon-details-back">
          {t("action:back")}
        </OutlineButton>
        <ActionButton onClick={() => navigate(`/surgery-marathon/${action}`)} data-testid="marathon-details-action">
          {t(`menu:marathon:${action}:label`)}
        </ActionButton>
      </FooterBar>
    </Flex>
  );
}
