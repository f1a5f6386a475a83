import { Flex, Grid } from "@chakra-ui/react";
import { Search } from "lucide-react";
import { useEffect, useMemo } from "react";
import { useLocation, useNavigate } from "react-router";
import { usePatients } from "../../../api/patients/hooks";
import { t } from "../../../app/i18n/t";
import { EmptyState } from "../../../ui/layout/EmptyState";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import type { FilterOption, SelectedFilters } from "../../../ui/lists/filterQuery";
import { ListHeader } from "../../../ui/lists/ListHeader";
import type { OrderOption } from "../../../ui/lists/orderOptions";
import { Paginator } from "../../../ui/lists/Paginator";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { ErrorTitleBlock } from "../../../ui/titles/TitleBlock";
import { surgeryTypeFilter } from "../sections/sectionRules";
import { PatientListCard } from "./PatientListCard";
import { patientWhere } from "./patientListQuery";

interface SavedListState {
  savedFilters?: { filters?: SelectedFilters; orderBy?: OrderOption };
}

function PatientList() {
  const { take, skip, setTotalItems, adjustedFiltersQuery, orderBy, selectedFilters, selectedOrderBy } = useFilterContext();
  const navigate = useNavigate();
  const location = useLocation();
  const query = usePatients({ where: patientWhere(adjustedFiltersQuery), orderBy: orderBy ?? { name: "asc" }, take, skip });
  const total = query.data?.total ?? 0;
  useEffect(() => {
    if (query.data !== undefined) setTotalItems(total);
  }, [query.data, total, setTotalItems]);

  const open = (id: number) => {
    // Coming back restores the filters and order chosen here.
    void navigate(location.pathname + location.search, { replace: true, state: { savedFilters: { filters: selectedFilters, orderBy: selectedOrderBy } } });
    void navigate(`/patient/view/${id}`);
  };

  let body;
  if (query.isPending) body = <LoadingSpinner full h="full" />;
  else if (query.isError) body = <ErrorTitleBlock title={t("error:tryAgain")} data-testid="patient-list-error" />;
  else if (total > 0) {
    body = (
      <Flex direction="column" gap="4">
        <Grid templateColumns={{ base: "repeat(2, 1fr)", "2xl": "repeat(3, 1fr)" }} gap="4">
          {(query.data?.list ?? []).map((patient) => (
            <PatientListCard key={patient.id} patient={patient} onClick={() => open(patient.id)} />
          ))}
        </Grid>
        <Paginator label="patient" />
      </Flex>
    );
  } else {
    body = <EmptyState icon={<Search />} title={t("common:empty:default", { entity: t("entity:patient") })} description={t("common:empty:filters")} />;
  }

  return (
    <Flex direction="column" flex="1" minH="0" gap="4" px={{ base: 4, lg: 8 }} pb="6" data-testid="patient-list-screen">
      <PageHeader title={t("patient:pageTitle")} goHome />
      <ListHeader entityLabel="patient" />
      {body}
    </Flex>
  );
}

/** The paged, filtered list of patients. */
export function PatientListScreen() {
  const location = useLocation();
  const saved = (location.state as SavedListState | null)?.savedFilters;
  const filterOptions = useMemo<FilterOption[]>(() => [surgeryTypeFilter()], []);
  return (
    <FilterProvider filterOptions={filterOptions} initialItemsPerPage={12} initialState={saved}>
      <PatientList />
    </FilterProvider>
  );
}
