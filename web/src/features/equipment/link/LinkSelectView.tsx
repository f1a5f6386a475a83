import { Flex, SimpleGrid } from "@chakra-ui/react";
import { Archive, WashingMachine } from "lucide-react";
import { useLocation } from "react-router";
import { t } from "../../../app/i18n/t";
import { FooterBar } from "../../../ui/buttons/FooterBar";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { MenuCard } from "../../../ui/shell/MenuCard";

/** A material batch or a routine test; the page's query (an equipment's id) goes along. */
export function LinkSelectView() {
  const { search } = useLocation();
  const { navigate } = useAppNavigation();
  return (
    <Flex direction="column" flex="1" minH="0" data-testid="link-select-view">
      <PageHeader title={t("common:whatYouWantToDo")} />
      <Flex flex="1" direction="column" align="center" overflowY="auto" py="6">
        <SimpleGrid columns={{ base: 1, xl: 2 }} gap="6" w={{ base: "90vw", lg: "80vw" }}>
          <MenuCard
            icon={<Archive size={48} />}
            label={t("equipment:link:batchMaterials")}
            description={t("equipment:link:batchMaterialsDescription")}
            url={`/equipment/link${search}`}
          />
          <MenuCard
            icon={<WashingMachine size={48} />}
            label={t("equipment:link:testRoutines")}
            description={t("equipment:link:testRoutinesDescription")}
            url={`/equipment/link-test-routine${search}`}
          />
        </SimpleGrid>
      </Flex>
      <FooterBar>
        <OutlineButton flex="none" minW="60" onClick={() => navigate("/home", true)} data-testid="link-select-leave">
          {t("action:leave")}
        </OutlineButton>
      </FooterBar>
    </Flex>
  );
}
