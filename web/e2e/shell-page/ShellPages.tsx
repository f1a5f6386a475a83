import { Box, Button, Flex, Text } from "@chakra-ui/react";
import { useEffect, useState } from "react";
import { useLocation, type RouteObject } from "react-router";
import { useGqlQuery } from "../../src/api/client";
import { LOCATIONS } from "../../src/api/choiceLists/documents";
import { EQUIPMENTS_WITH_PAGINATION } from "../../src/api/equipment/documents";
import { CheckableCard } from "../../src/ui/cards/CheckableCard";
import { MaterialSummaryCard } from "../../src/ui/cards/MaterialSummaryCard";
import { CountBar } from "../../src/ui/lists/CountBar";
import { FilterProvider } from "../../src/ui/lists/FilterProvider";
import { MaterialTable } from "../../src/ui/lists/MaterialTable";
import { TotalCountBadge } from "../../src/ui/lists/TotalCountBadge";
import { useFilterContext } from "../../src/ui/lists/filterContext";
import { ListHeader } from "../../src/ui/lists/ListHeader";
import { Paginator } from "../../src/ui/lists/Paginator";
import { DEFAULT_ORDER_BY } from "../../src/ui/lists/orderOptions";
import { Stepper } from "../../src/ui/wizard/Stepper";
import { StepperContent } from "../../src/ui/wizard/StepperContent";
import { StepperFooter } from "../../src/ui/wizard/StepperFooter";
import { StepperProvider } from "../../src/ui/wizard/StepperProvider";
import { useStepperContext } from "../../src/ui/wizard/stepperContext";
import { PRINTING_PAGE_ROUTES } from "./PrintingPages";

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
  const { setPrevLabel, setNextLabel, setHandlePrevAction, setIsNextButtonDisabled, setIsStepLoading, isStepLoading, goToNextStep, setStep } =
    useStepperContext();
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

declare global {
  interface Window {
    __stepMounts?: string[];
  }
}

/** Records its mount in `window.__stepMounts`; "double" moves on twice, 100 ms apart; "footer" brings its own footer. */
function RecordedStep({ name }: { name: string }) {
  const { goToNextStep, setCustomFooter } = useStepperContext();
  useEffect(() => {
    (window.__stepMounts ??= []).push(name);
    if (name === "footer") setCustomFooter(<Text data-testid="custom-footer">{name}</Text>);
  }, [name, setCustomFooter]);
  const twice = () => {
    goToNextStep();
    window.setTimeout(goToNextStep, 100);
  };
  return (
    <Button data-testid={`screen-${name}`} onClick={twice}>
      {name}
    </Button>
  );
}

/** A flow that jumps to a stored step from its own mount effect, as a resumed draft does. */
function JumpOnMount({ to }: { to: number }) {
  const { setStep } = useStepperContext();
  useEffect(() => setStep(to), [setStep, to]);
  return null;
}

function WizardRacePage() {
  const jump = new URLSearchParams(useLocation().search).get("jump");
  return (
    <StepperProvider
      steps={["double", "footer", "plain", "last"].map((name) => ({ component: <RecordedStep name={name} /> }))}
      h="100svh"
      data-testid="stepper"
    >
      {jump ? <JumpOnMount to={Number(jump)} /> : null}
      <StepperContent />
      <StepperFooter />
    </StepperProvider>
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

const KITS = [
  {
    id: 1,
    name: "Kit Parto",
    barcode: "KIT-0001",
    materialType: { code: "KIT" },
    itemsCount: 3,
    photos: [],
    location: { name: "Sala 3" },
    status: { name: "Disponível", variant: "SUCCESS" },
    reference: { medicalSpecialties: [{ name: "Obstetrícia" }, { name: "Neonatologia" }], photos: [{ photo: "a.png", order: 1 }] },
  },
  {
    id: 2,
    name: "Kit Sutura",
    materialType: { code: "KIT" },
    itemsCount: 0,
    location: { name: "Expurgo" },
    status: { name: "Contaminado", variant: "DANGER" },
    reference: { hasDivergence: true },
  },
];

function CardsPage() {
  const [selected, setSelected] = useState("");
  const [checked, setChecked] = useState(false);
  return (
    <Flex direction="column" gap="6" p="6" data-testid="cards-page">
      <CountBar title="Materiais" count={KITS.length} bg="orange.400">
        <TotalCountBadge label="materialWithCount" count={KITS.length} />
        <TotalCountBadge label="materialWithCount" count={0} />
      </CountBar>
      <MaterialTable
        data={KITS}
        materialType="KIT"
        handleSelect={(row) => setSelected(`select ${row.name}`)}
        handleDelete={(index) => setSelected(`delete ${index}`)}
      />
      <Text data-testid="cards-event">{selected}</Text>
      <Box w="20rem">
        <MaterialSummaryCard
          data={{ ...KITS[1], itemsCount: 4, status: { name: "Em conferência", variant: "WARNING" } }}
          showItemCount
          showLocation
          onClick={() => setSelected("card")}
          onDelete={() => setSelected("card delete")}
        />
      </Box>
      <CheckableCard checked={checked} withBorder onCheckedChange={(details) => setChecked(details.checked === true)}>
        <Text data-testid="checkable-content">Pinça Kelly</Text>
      </CheckableCard>
    </Flex>
  );
}

function Throwing(): never {
  throw new Error("Broken screen for the error page");
}

/** Fails the way a refused request does: the error carries the request with its variables. */
function ThrowingRequest(): never {
  throw Object.assign(new Error('Request failed: {"variables":{"password":"s3cret"}}'), {
    request: { query: "mutation TotemLogin", variables: { password: "s3cret" } },
    response: { status: 500 },
  });
}

function NewTicketProbe() {
  const location = useLocation();
  return <pre data-testid="new-ticket-state">{JSON.stringify(location.state)}</pre>;
}

export const SHELL_PAGE_ROUTES: RouteObject[] = [
  { path: "__shell/wizard", element: <WizardPage /> },
  { path: "__shell/wizard-race", element: <WizardRacePage /> },
  { path: "__shell/list", element: <ListPage /> },
  { path: "__shell/cards", element: <CardsPage /> },
  { path: "__shell/throws", element: <Throwing /> },
  { path: "__shell/throws-request", element: <ThrowingRequest /> },
  { path: "support/new-ticket", element: <NewTicketProbe /> },
  ...PRINTING_PAGE_ROUTES,
];
