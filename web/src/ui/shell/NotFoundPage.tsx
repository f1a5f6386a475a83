import { Flex, Text } from "@chakra-ui/react";
import { Frown } from "lucide-react";
import { t } from "../../app/i18n/t";
import { OutlineButton } from "../buttons/OutlineButton";
import { useAppNavigation } from "../navigation/useAppNavigation";

/** Shown for every path no route declares, and by screens whose record does not exist. */
export function NotFoundPage() {
  const { goToHome } = useAppNavigation();
  return (
    <Flex data-testid="not-found-page" direction="column" align="center" justify="center" w="100%" h="100%" flex="1" mt="-225px" gap="8">
      <Frown size="10rem" color="var(--chakra-colors-primary-500)" strokeWidth={1.5} />
      <Text fontWeight="bold" fontSize="5xl" textAlign="center">
        {t("error:pageNotFound")}
      </Text>
      <OutlineButton flex="none" w="620px" maxW="90vw" textTransform="uppercase" onClick={goToHome} data-testid="not-found-back">
        {t("action:back")}
      </OutlineButton>
    </Flex>
  );
}
