import { Flex, Heading, Spinner, Text } from "@chakra-ui/react";
import { t } from "../../app/i18n/t";
import { useSessionContext } from "../../app/session/sessionContext";
import { useMiniDashboard } from "../../api/dashboard/hooks";
import { homeMenuOf } from "./homeMenus";

const NO_COUNTERS = [0, 0];

/** One counter tile: the number large, its label beneath. */
export function MiniDashboardCounter({ value, label, loading }: { value: number; label: string; loading?: boolean }) {
  return (
    <Flex
      direction="column"
      align="center"
      justify="center"
      flex="1"
      bg="primary.300"
      color="white"
      rounded="2xl"
      py="6"
      px="4"
      data-testid="mini-dashboard-counter"
    >
      {loading ? (
        <Spinner size="lg" />
      ) : (
        <Text fontSize={{ base: "5xl", xl: "4xl" }} fontWeight="800" lineHeight="1" data-testid="mini-dashboard-value">
          {value}
        </Text>
      )}
      <Text whiteSpace="nowrap" textAlign="center" fontSize={{ base: "xl", xl: "lg" }} data-testid="mini-dashboard-label">
        {label}
      </Text>
    </Flex>
  );
}

/** The two counters of the current profile's home menu. */
export function MiniDashboardPanel() {
  const { currentProfile } = useSessionContext();
  const config = homeMenuOf(currentProfile?.code)?.miniDashboard;
  const types = config?.types ?? [];
  const query = useMiniDashboard({ types }, { enabled: types.length > 0 });
  const counters = query.data?.indicators ?? NO_COUNTERS;
  return (
    <Flex direction="column" gap="4" w="full" data-testid="mini-dashboard">
      {config ? (
        <Heading as="h2" fontWeight="normal" fontSize={{ base: "2xl", xl: "xl" }} data-testid="mini-dashboard-title">
          {t(config.title)}
        </Heading>
      ) : null}
      <Flex gap="4" w="full">
        {counters.map((value, index) => (
          <MiniDashboardCounter key={index} value={value} label={config?.labels[index] ? t(config.labels[index]) : ""} loading={query.isLoading} />
        ))}
      </Flex>
    </Flex>
  );
}
