import { useFinishedTriagesWithPagination, usePendingTriagesWithPagination } from "../../../api/triage/hooks";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { SECTION_DEFAULT_ORDER, SECTION_DEFINITIONS, SECTION_ROWS_PER_PAGE, type SectionDefinition } from "../sections/sectionRules";
import { TriageConverter } from "./triageConverter";

export interface TriageCard {
  summary: PatientSurgerySummary;
  /** Started already: opening it sends no new `InitTriage`. */
  started: boolean;
}

export interface TriageSection extends SectionDefinition {
  items: TriageCard[];
  total: number;
}

const LIST = { where: {}, orderBy: SECTION_DEFAULT_ORDER, take: SECTION_ROWS_PER_PAGE, skip: 0 };

/** Both triage sections, waiting first; a failing list shows as empty. */
export function useTriageSections() {
  const pending = usePendingTriagesWithPagination(LIST);
  const finished = useFinishedTriagesWithPagination(LIST);
  const [pendingDefinition, finishedDefinition] = SECTION_DEFINITIONS.triage;
  const section = (definition: SectionDefinition, query: typeof pending): TriageSection => ({
    ...definition,
    items: (query.data?.list ?? []).flatMap((triage) => {
      const summary = TriageConverter.toSummaryFormat(triage);
      return summary ? [{ summary, started: !!triage.startedAt }] : [];
    }),
    total: query.data?.total ?? 0,
  });
  return {
    sections: [section(pendingDefinition, pending), section(finishedDefinition, finished)],
    loading: pending.isPending || finished.isPending,
    refetch: () => {
      void pending.refetch();
      void finished.refetch();
    },
  };
}
