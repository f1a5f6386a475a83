import { Accordion, Flex, Grid } from "@chakra-ui/react";
import { Ban, ChevronDown, Search } from "lucide-react";
import { useEffect } from "react";
import { t } from "../../../app/i18n/t";
import { CountBar } from "../../../ui/lists/CountBar";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { Paginator } from "../../../ui/lists/Paginator";
import type { PaginationState } from "../../../ui/lists/usePagination";
import { EmptyState } from "../../../ui/layout/EmptyState";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { SectionPatientCard } from "./SectionPatientCard";
import { SectionStatus } from "./sectionRules";

export interface SurgerySectionListProps {
  title: string;
  status: SectionStatus;
  items: PatientSurgerySummary[];
  total: number;
  isLoading: boolean;
  color?: string;
  emptyText: string;
  onCardClick: (id: number) => void;
  pagination: PaginationState;
}

const PAGE_SIZES = [4, 8, 12, 24];
const CARD_HEIGHT_PX = 109;
const FRAME_HEIGHT_PX = 174;

/** One collapsible section: its bar with the total, a page of patient cards and its own paginator. */
export function SurgerySectionList({ title, status, items, total, isLoading, color, emptyText, onCardClick, pagination }: SurgerySectionListProps) {
  const { hasFilters, initialItemsPerPage } = useFilterContext();
  const { setTotalItems } = pagination;
  useEffect(() => {
    if (!isLoading) setTotalItems(total);
  }, [isLoading, total, setTotalItems]);

  let body;
  if (total > 0) {
    body = (
      <Flex direction="column" gap="4">
        {isLoading ? (
          <LoadingSpinner />
        ) : (
          <Grid templateColumns="repeat(2, 1fr)" gap="4">
            {items.map((summary, index) => (
              <SectionPatientCard key={`${summary.id}-${index}`} summary={summary} onClick={() => summary.id !== undefined && onCardClick(summary.id)} />
            ))}
          </Grid>
        )}
        <Paginator label="patient" itemsPerPageOptions={PAGE_SIZES} paginateContext={pagination} />
      </Flex>
    );
  } else if (isLoading) {
    body = <LoadingSpinner />;
  } else {
    body = <EmptyState title={t(emptyText)} icon={hasFilters ? <Search /> : <Ban />} description={hasFilters ? t("common:empty:filters") : undefined} />;
  }

  return (
    <Accordion.Item
      value={status}
      minH={isLoading ? `${initialItemsPerPage * CARD_HEIGHT_PX + FRAME_HEIGHT_PX}px` : undefined}
      data-testid={`patient-section-${status}`}
    >
      <Accordion.ItemTrigger p="0" cursor="pointer">
        <CountBar
          title={t(title)}
          count={isLoading && total === 0 ? "-" : total}
          bg={color ?? (status === SectionStatus.Pending ? "green.500" : "primary.300")}
        >
          <Accordion.ItemIndicator color="white">
            <ChevronDown />
          </Accordion.ItemIndicator>
        </CountBar>
      </Accordion.ItemTrigger>
      <Accordion.ItemContent>
        <Accordion.ItemBody py="4">{body}</Accordion.ItemBody>
      </Accordion.ItemContent>
    </Accordion.Item>
  );
}
