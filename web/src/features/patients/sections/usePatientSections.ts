import type { Surgery, Triage } from "../../../api/fragments/patients";
import type { Paged } from "../../../api/scalars";
import { useFinishedSurgeriesWithPagination, usePendingSurgeriesWithPagination } from "../../../api/surgery/hooks";
import { useFinishedTriagesWithPagination, usePendingTriagesWithPagination } from "../../../api/triage/hooks";
import { useFilterContext } from "../../../ui/lists/filterContext";
import type { PaginationState } from "../../../ui/lists/usePagination";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { SurgeryConverter } from "../records/surgeryConverter";
import { TriageConverter } from "../triage/triageConverter";
import { SECTION_DEFINITIONS, sectionWhere, type SectionDefinition, type SectionScreen } from "./sectionRules";
import { useSectionQuery, type SectionQueryHook } from "./useSectionQuery";

/** One section as the list shows it: its definition, one page of cards, its total and paging. */
export interface PatientSection extends SectionDefinition {
  items: PatientSurgerySummary[];
  total: number;
  isLoading: boolean;
  pagination: PaginationState;
  /** A tapped card, by its summary's `id`. */
  onCardClick: (id: number) => void;
}

export interface PatientSections {
  /** Waiting first, then done. */
  sections: [PatientSection, PatientSection];
  loading: boolean;
  refetch: () => void;
}

type Page<T> = Paged<T> | null;
type ToSummary<T> = (record: T) => PatientSurgerySummary | undefined;
type CardLookUp = (items: PatientSurgerySummary[], id: number) => void;

function useSection<T>(screen: SectionScreen, definition: SectionDefinition, useQuery: SectionQueryHook<Page<T>>, toSummary: ToSummary<T>, onCard: CardLookUp) {
  const { adjustedFiltersQuery } = useFilterContext();
  const { query, pagination } = useSectionQuery(useQuery, sectionWhere(screen, adjustedFiltersQuery));
  // A failing list shows as an empty section.
  const data = query.isError ? undefined : query.data;
  const items = (data?.list ?? []).flatMap((record) => {
    const summary = toSummary(record);
    return summary ? [summary] : [];
  });
  const section: PatientSection = {
    ...definition,
    items,
    total: data?.total ?? 0,
    isLoading: query.isPending,
    pagination,
    onCardClick: (id) => onCard(items, id),
  };
  return { section, refetch: query.refetch };
}

function bothSections(pending: ReturnType<typeof useSection>, finished: ReturnType<typeof useSection>): PatientSections {
  return {
    sections: [pending.section, finished.section],
    loading: pending.section.isLoading || finished.section.isLoading,
    refetch: () => {
      void pending.refetch();
      void finished.refetch();
    },
  };
}

const surgerySummary: ToSummary<Surgery> = (surgery) => SurgeryConverter.toSummaryFormat(surgery);
const triageSummary: ToSummary<Triage> = (triage) => TriageConverter.toSummaryFormat(triage);

export type SurgeryCardHandler = (summary: PatientSurgerySummary) => void;

/** Both sections of the surgery screen; a tapped card hands its summary to its section's callback. */
export function useSurgerySections(onPendingClick: SurgeryCardHandler, onFinishedClick: SurgeryCardHandler): PatientSections {
  const [pendingDefinition, finishedDefinition] = SECTION_DEFINITIONS.surgery;
  const byId =
    (callback: SurgeryCardHandler): CardLookUp =>
    (items, id) => {
      const summary = items.find((item) => item.id === id);
      if (summary) callback(summary);
    };
  const pending = useSection("surgery", pendingDefinition, usePendingSurgeriesWithPagination, surgerySummary, byId(onPendingClick));
  const finished = useSection("surgery", finishedDefinition, useFinishedSurgeriesWithPagination, surgerySummary, byId(onFinishedClick));
  return bothSections(pending, finished);
}

export type TriageCardHandler = (patientId: number, triageId: number | undefined, summary: PatientSurgerySummary | undefined) => void;

/** Both sections of the triage screen; a tapped card opens its patient's triage. */
export function useTriageSections(onCardClick: TriageCardHandler): PatientSections {
  const [pendingDefinition, finishedDefinition] = SECTION_DEFINITIONS.triage;
  const byPatient: CardLookUp = (items, id) => {
    const summary = items.find((item) => item.id === id || item.patientId === id);
    onCardClick(summary?.patientId ?? id, summary?.triageId, summary);
  };
  const pending = useSection("triage", pendingDefinition, usePendingTriagesWithPagination, triageSummary, byPatient);
  const finished = useSection("triage", finishedDefinition, useFinishedTriagesWithPagination, triageSummary, byPatient);
  return bothSections(pending, finished);
}
