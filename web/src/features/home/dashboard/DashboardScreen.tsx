import { Box, Flex, Heading, SimpleGrid } from "@chakra-ui/react";
import { lazy, Suspense } from "react";
import { t } from "../../../app/i18n/t";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { DashboardCard } from "./DashboardCard";
import { useDashboardData } from "./useDashboardData";

// recharts is heavy and only this screen draws a chart.
const InspectionsChart = lazy(() => import("./InspectionsChart").then((module) => ({ default: module.InspectionsChart })));

/** The sterile-materials centre in five figures and a monthly inspections chart. */
export function DashboardScreen() {
  const { cards, chart, isFetching, failed } = useDashboardData();
  return (
    <Flex direction="column" flex="1" minH="0" overflowY="auto" px={{ base: 4, lg: 8 }} pb="8" data-testid="dashboard-screen">
      <PageHeader title="Dashboard" />
      {isFetching || failed ? (
        <LoadingSpinner full h="full" request={failed} data-testid="dashboard-loading" />
      ) : (
        <Flex direction="column" gap="8">
          <SimpleGrid columns={2} gap="6">
            {cards.map(({ id, ...card }) => (
              <DashboardCard key={id} id={id} {...card} />
            ))}
          </SimpleGrid>
          <Box bg="gray.50" rounded="2xl" boxShadow="sm" p="6" data-testid="inspections-panel">
            <Heading as="h2" fontWeight="semibold" fontSize={{ base: "2xl", xl: "xl" }} mb="4">
              {t("dashboard:inspectionsOverview")}
            </Heading>
            <Suspense fallback={<LoadingSpinner h="400px" />}>
              <InspectionsChart rows={chart} />
            </Suspense>
          </Box>
        </Flex>
      )}
    </Flex>
  );
}
