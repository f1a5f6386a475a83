import { Flex, Heading, SimpleGrid } from "@chakra-ui/react";
import { t } from "../../app/i18n/t";
import { useSessionContext } from "../../app/session/sessionContext";
import { MenuCard } from "../../ui/shell/MenuCard";
import { TouchTerminalBadge } from "../../ui/shell/TouchTerminalBadge";
import { homeMenuOf } from "../../ui/shell/homeMenus";
import { MiniDashboardPanel } from "../../ui/shell/MiniDashboardPanel";

/** The signed-in user's landing page: the profile's menu cards and its counters. */
export function HomeScreen() {
  const { currentProfile } = useSessionContext();
  const config = homeMenuOf(currentProfile?.code);
  if (!config) return null;
  return (
    <Flex direction="column" align="center" gap={{ base: 8, xl: 6 }} py="6" overflowY="auto" data-testid="home-screen">
      <TouchTerminalBadge />
      <Heading as="h1" fontWeight="normal" fontSize={{ base: "4xl", lg: "5xl", xl: "3xl" }}>
        {t("whatYouWantToDo")}
      </Heading>
      <SimpleGrid columns={{ base: 1, xl: 2 }} gap="6" w={{ base: "90vw", lg: "80vw" }}>
        {config.menus.map(({ icon: Icon, label, description, url }) => (
          <MenuCard key={url} icon={<Icon size={48} />} label={t(label)} description={t(description)} url={url} />
        ))}
      </SimpleGrid>
      <Flex w={{ base: "90vw", lg: "80vw" }}>
        <MiniDashboardPanel />
      </Flex>
    </Flex>
  );
}
