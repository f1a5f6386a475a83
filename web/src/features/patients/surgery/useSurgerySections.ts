import { useFinishedSurgeriesWithPagination, usePendingSurgeriesWithPagination } from "../../../api/surgery/hooks";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { SurgeryConverter } from "../records/surgeryConverter";
import { SECTION_DEFAULT_ORDER, SECTION_DEFINITIONS, SECTION_ROWS_PER_PAGE, type SectionDefinition } from "../sections/sectionRules";

export interface SurgerySection extends SectionDefinition {
  items: PatientSurgerySummary[];
  total: number;
}

const LIST = { where: {}, orderBy: SECTION_DEFAULT_ORDER, take: SECTION_ROWS_PER_PAGE, skip: 0 };

/** Both surgery sections, waiting first; a failing list shows as empty. */
export function useSurgerySections() {
  const pending = usePendingSurgeriesWithPagination(LIST);
  const finished = useFinishedSurgeriesWithPagination(LIST);
  const [pendingDefinition, finishedDefinition] = SECTION_DEFINITIONS.surgery;
  const section = (definition: SectionDefinition, query: typeof pending): SurgerySection => ({
    ...definition,
    items: (query.data?.list ?? []).flatMap((surgery) => SurgeryConverter.toSummaryFormat(surgery) ?? []),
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
