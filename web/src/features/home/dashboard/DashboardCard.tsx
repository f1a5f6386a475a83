import { Box, Flex, Text } from "@chakra-ui/react";
import { useNavigate } from "react-router";
import { t } from "../../../app/i18n/t";
import type { DashboardCardRecord } from "./DashboardConverter";

/** One figure of the dashboard; a card with a url opens its list. */
export function DashboardCard({ title, description, quantity, total, time, icon: Icon, iconColor, iconBg, bg, url }: DashboardCardRecord) {
  const navigate = useNavigate();
  return (
    <Box
      w="full"
      borderWidth="1px"
      borderColor="gray.100"
      rounded="2xl"
      p="2.7025rem"
      bg={bg}
      cursor={url ? "pointer" : undefined}
      onClick={url ? () => void navigate(url) : undefined}
      data-testid="dashboard-card"
    >
      <Flex justify="space-between" align="center" gap="4">
        <Text fontWeight="bold" fontSize={{ base: "2xl", xl: "xl" }} data-testid="dashboard-card-title">
          {t(title)}
        </Text>
        <Flex rounded="xl" bg={iconBg} color={iconColor} p="3">
          <Icon size={32} />
        </Flex>
      </Flex>
      <Text fontSize={{ base: "4xl", xl: "3xl" }} fontWeight="bold" data-testid="dashboard-card-value">
        {quantity ?? null}
        {total ? (
          <Text as="span" fontWeight="normal">
            /{total}
          </Text>
        ) : null}
        {time ?? null}
      </Text>
      <Text color="gray.600" fontSize={{ base: "lg", xl: "md" }}>
        {t(description)}
      </Text>
    </Box>
  );
}
