import { Flex, SimpleGrid, Text } from "@chakra-ui/react";
import { CloudOff, MessageSquare, NotebookPen } from "lucide-react";
import { useCheckGlpiService } from "../../../api/helpdesk/hooks";
import { t } from "../../../app/i18n/t";
import { FooterBar } from "../../../ui/buttons/FooterBar";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { MenuCard } from "../../../ui/shell/MenuCard";
import { TitleBlock } from "../../../ui/titles/TitleBlock";

/** Where users write when the helpdesk cannot be reached; a build setting. */
export const SUPPORT_EMAIL: string = import.meta.env.VITE_SUPPORT_EMAIL || "suporte@quorvel.com.br";

/** The support desk's entry: tickets or suggestions, once the helpdesk answers. */
export function SupportSelectView() {
  const { navigate } = useAppNavigation();
  const service = useCheckGlpiService();
  return (
    <Flex direction="column" flex="1" minH="0" data-testid="support-select-view">
      <PageHeader title={t("menu:whatDoYouWantToSee")} />
      <Flex flex="1" direction="column" align="center" overflowY="auto" py="6">
        {service.isPending ? (
          <LoadingSpinner full h="full" />
        ) : service.isError ? (
          <TitleBlock icon={CloudOff} title={t("error:unavailableService.title")} data-testid="support-unavailable">
            <Text textAlign="center">
              {t("error:unavailableService:message")}{" "}
              <Text as="b" fontWeight="bold">
                {SUPPORT_EMAIL}
              </Text>
            </Text>
          </TitleBlock>
        ) : (
          <SimpleGrid columns={{ base: 1, xl: 2 }} gap="6" w={{ base: "90vw", lg: "80vw" }}>
            <MenuCard
              icon={<MessageSquare size={48} />}
              label={t("menu:support:tickets:label")}
              description={t("menu:support:tickets:description")}
              url="/support/tickets"
            />
            <MenuCard
              icon={<NotebookPen size={48} />}
              label={t("menu:support:suggestions:label")}
              description={t("menu:support:suggestions:description")}
              url="/support/suggestions"
            />
          </SimpleGrid>
        )}
      </Flex>
      <FooterBar>
        <OutlineButton flex="none" minW="60" onClick={() => navigate("/home", true)} data-testid="support-leave">
          {t("action:leave")}
        </OutlineButton>
      </FooterBar>
    </Flex>
  );
}
