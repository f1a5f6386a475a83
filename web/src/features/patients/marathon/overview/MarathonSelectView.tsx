import { Flex, SimpleGrid } from "@chakra-ui/react";
import { ArrowDownToLine, ArrowUpToLine, Eye, type LucideIcon } from "lucide-react";
import { t } from "../../../../app/i18n/t";
import { useSessionContext } from "../../../../app/session/sessionContext";
import { PageHeader } from "../../../../ui/layout/PageHeader";
import { MenuCard } from "../../../../ui/shell/MenuCard";
import { MiniDashboardPanel } from "../../../../ui/shell/MiniDashboardPanel";
import { canFinishMarathon, canStartMarathon } from "../marathonRules";

function MarathonMenuCard({ entry, icon: Icon }: { entry: "details" | "start" | "finish"; icon: LucideIcon }) {
  return (
    <MenuCard
      icon={<Icon size={48} />}
      label={t(`menu:marathon:${entry}:label`)}
      description={t(`menu:marathon:${entry}:description`)}
      url={`/surgery-marathon/${entry}`}
    />
  );
}

/** Details always; start until the current marathon has started; finish while it is in progress. */
export function MarathonSelectView() {
  const { currentSurgeryMarathon } = useSessionContext();
  return (
    <Flex direction="column" flex="1" minH="0" data-testid="marathon-select-view">
      <PageHeader title={t("common:whatYouWantToDo")} />
      <Flex flex="1" direction="column" align="center" gap="10" overflowY="auto" py="6" w={{ base: "90vw", lg: "80vw" }} mx="auto">
        <SimpleGrid columns={{ base: 1, xl: 2 }} gap="6" w="full">
          <MarathonMenuCard entry="details" icon={Eye} />
          {canStartMarathon(currentSurgeryMarathon) ? <MarathonMenuCard entry="start" icon={ArrowUpToLine} /> : null}
          {canFinishMarathon(currentSurgeryMarathon) ? <MarathonMenuCard entry="finish" icon={ArrowDownToLine} /> : null}
        </SimpleGrid>
        <MiniDashboardPanel />
      </Flex>
    </Flex>
  );
}
