import { Flex, Text } from "@chakra-ui/react";
import { FingerprintPattern } from "lucide-react";
import { t } from "../../app/i18n/t";
import { useScreen } from "./useScreen";

/** The "touch terminal" tag, shown only at desktop widths (1,024 to 1,279 px). */
export function TouchTerminalBadge() {
  const { isDesktop } = useScreen();
  if (!isDesktop) return null;
  return (
    <Flex align="center" gap="3" px="6" py="3" rounded="full" bg="gray.100" color="gray.700" fontSize="xl" data-testid="touch-terminal-badge">
      <FingerprintPattern size={28} />
      <Text>{t("common:touchTerminal")}</Text>
    </Flex>
  );
}
