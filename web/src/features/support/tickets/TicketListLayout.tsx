import { Button, Flex } from "@chakra-ui/react";
import { useEffect, useRef, useState, type ComponentType, type ReactNode } from "react";
import type { useSupportTickets } from "../../../api/helpdesk/hooks";
import { t } from "../../../app/i18n/t";
import { ActionButton } from "../../../ui/buttons/ActionButton";
import { FooterBar } from "../../../ui/buttons/FooterBar";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import { Paginator } from "../../../ui/lists/Paginator";
import { SearchBar } from "../../../ui/lists/SearchBar";
import { ViewModeToggle } from "../../../ui/lists/ViewModeToggle";
import type { StatusTab } from "./ticketModel";

const TABS: { value: StatusTab; label: string }[] = [
  { value: "all", label: "label:all" },
  { value: "open", label: "label:open" },
  { value: "resolved", label: "label:resolved" },
];

/**
 * The loaded page of a ticket list and its status tab: nine per page and the two-column grid,
 * set once on mount; the search term and the page reach the request; the total reaches paging.
 */
export function useTicketListPage(useList: typeof useSupportTickets) {
  const { skip, take, searchTerm, setTotalItems, setItemsPerPage, toggleViewMode } = useFilterContext();
  const [tab, setTab] = useState<StatusTab>("all");
  const started = useRef(false);
  useEffect(() => {
    if (started.current) return;
    started.current = true;
    setItemsPerPage(9);
    toggleViewMode();
  }, [setItemsPerPage, toggleViewMode]);
  const query = useList({ searchInput: { skip, take, ...(searchTerm ? { criteria: searchTerm } : {}) } });
  useEffect(() => {
    if (typeof query.data?.total === "number") setTotalItems(query.data.total);
  }, [query.data, setTotalItems]);
  return { query, tab, setTab };
}

/** A ticket list in its own list context, six a page until it sets its own. */
export function withTicketListContext(Screen: ComponentType) {
  return function TicketListRoute() {
    return (
      <FilterProvider initialItemsPerPage={6}>
        <Screen />
      </FilterProvider>
    );
  };
}

export interface TicketListLayoutProps {
  title: string;
  tab: StatusTab;
  onTab: (tab: StatusTab) => void;
  footerLabel: string;
  onFooter: () => void;
  children: ReactNode;
}

/**
 * Header; search, view toggle and the status tabs in one row; the list; the paginator beside the
 * footer button. On the kiosk's 800 px the rows above and below a list of one row of cards leave it
 * room for a whole card only so.
 */
export function TicketListLayout({ title, tab, onTab, footerLabel, onFooter, children }: TicketListLayoutProps) {
  const { handleSearchChange } = useFilterContext();
  return (
    <Flex direction="column" flex="1" minH="0" data-testid="ticket-list-screen">
      <Flex direction="column" flex="1" minH="0" gap="4" px={{ base: 4, lg: 8 }} pb="4">
        <PageHeader title={t(title)} />
        <Flex gap="4" align="center">
          <SearchBar handleSearchChange={handleSearchChange} />
          <ViewModeToggle />
          <Flex flex="1" gap="3" data-testid="status-tabs">
            {TABS.map(({ value, label }) => (
              <Button
                key={value}
                flex="1"
                size="xl"
                variant={tab === value ? "solid" : "outline"}
                onClick={() => onTab(value)}
                data-testid={`status-tab-${value}`}
              >
                {t(label)}
              </Button>
            ))}
          </Flex>
        </Flex>
        {children}
      </Flex>
      <FooterBar justify="space-between" px={{ base: 4, lg: 8 }}>
        <Flex flex="1" minW="0">
          <Paginator />
        </Flex>
        <ActionButton flex="none" minW="60" onClick={onFooter} data-testid="ticket-list-footer">
          {t(footerLabel)}
        </ActionButton>
      </FooterBar>
    </Flex>
  );
}
