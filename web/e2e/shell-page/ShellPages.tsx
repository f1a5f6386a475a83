import { Box, Button, Flex, Text } from "@chakra-ui/react";
import { useEffect } from "react";
import { useLocation, type RouteObject } from "react-router";
import { useGqlQuery } from "../../src/api/client";
import { LOCATIONS } from "../../src/api/choiceLists/documents";
import { EQUIPMENTS_WITH_PAGINATION } from "../../src/api/equipment/documents";
import { FilterProvider } from "../../src/ui/lists/FilterProvider";
import { useFilterContext } from "../../src/ui/lists/filterContext";
import { ListHeader } from "../../src/ui/lists/ListHeader";
import { Paginator } from "../../src/ui/lists/Paginator";
import { DEFAULT_ORDER_BY } from "../../src/ui/lists/orderOptions";
import { Stepper } from "../../src/ui/wizard/Stepper";
import { useStepperContext } from "../../src/ui/wizard/stepperContext";

function PlainStep({ name }: { name: string }) {
  const { sharedData, setSharedData } = useStepperContext<number>();
  return (
    <Flex direction="column" gap="4" data-testid={`screen-${name}`}>
      <Text>{name}</Text>
      <Text data-testid="shared-data">{String(sharedData ?? "")}</Text>
      <Button data-testid="bump-shared" onClick={() => setSharedData((value) => (value ?? 0) + 1)}>
        +1
      </Button>
    </Flex>
  );
}

/** Renames the footer, takes over "previous", and keeps "next" disabled until ticked. */
function ConfiguringStep() {
  const { setPrevLabel, setNextLabel, setHandlePrevAction, setIsNextButtonDisabled, setIsStepLoading, isStepLoading, goToNextStep, setStep } = useStepperContext();
  useEffect(() => {
    setPrevLabel("leave");
    setNextLabel("confirm");
    setIsNextButtonDisabled(true);
    setHandlePrevAction(() => setStep(0));
  }, [setPrevLabel, setNextLabel, setIsNextButtonDisabled, setHandlePrevAction, setStep]);
  return (
    <Flex direction="column" gap="4" data-testid="screen-configuring">
      <Button data-testid="enable-next" onClick={() => setIsNextButtonDisabled(false)}>
        enable
      </Button>
      <Button data-testid="toggle-loading" onClick={() => setIsStepLoading(!isStepLoading)}>
        loading
      </Button>
      <Button data-testid="skip" onClick={goToNextStep}>
        skip
      </Button>
    </Flex>
  );
}

function WizardPage() {
  return (
    <Stepper
      confirmBeforeClose
      steps={[
        { title: "Sensor", component: <PlainStep name="first" /> },
        { title: "Leitura", component: <ConfiguringStep /> },
        { component: <PlainStep name="final" /> },
      ]}
    />
  );
}

interface EquipmentPage {
  total: number;
  list: { id: number; name: string }[];
}

const LIST_FILTERS = [{ name: "locationId", label: "location", placeholder: "Local", query: LOCATIONS }];

function EquipmentList() {
  const { adjustedFiltersQuery, orderBy, skip, take, setTotalItems, applyOrderBy } = useFilterContext();
  useEffect(() => applyOrderBy(DEFAULT_ORDER_BY), [applyOrderBy]);
  const query = useGqlQuery<EquipmentPage | null>(EQUIPMENTS_WITH_PAGINATION, { where: adjustedFiltersQuery, orderBy, skip, take });
  useEffect(() => setTotalItems(query.data?.total ?? 0), [query.data, setTotalItems]);
  return (
    <Flex direction="column" gap="4" p="6" data-testid="list-page">
      <ListHeader entityLabel="equipment" withViewModeSelector />
      <Box data-testid="list-rows">
        {(query.data?.list ?? []).map((row) => (
          <Text key={row.id} data-testid="list-row">
            {row.name}
          </Text>
        ))}
      </Box>
      <Paginator label="equipment" />
    </Flex>
  );
}

function ListPage() {
  return (
    <FilterProvider filterOptions={LIST_FILTERS} initialItemsPerPage={12}>
      <EquipmentList />
    </FilterProvider>
  );
}

function Throwing(): never {
  throw new Error("Broken screen for the error page");
}

function NewTicketProbe() {
  const location = useLocation();
  return <pre data-testid="new-ticket-state">{JSON.stringify(location.state)}</pre>;
}

export const SHELL_PAGE_ROUTES: RouteObject[] = [
  { path: "__shell/wizard", element: <WizardPage /> },
  { path: "__shell/list", element: <ListPage /> },
  { path: "__shell/throws", element: <Throwing /> },
  { path: "support/new-ticket", element: <NewTicketProbe /> },
];
