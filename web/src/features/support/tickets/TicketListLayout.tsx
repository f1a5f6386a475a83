import { Button, Flex } from "@chakra-ui/react";
import { useEffect, useRef, type ReactNode } from "react";
import { t } from "../../../app/i18n/t";
import { ActionButton } from "../../../ui/buttons/ActionButton";
import { FooterBar } from "../../../ui/buttons/FooterBar";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { SearchBar } from "../../../ui/lists/SearchBar";
import { ViewModeToggle } from "../../../ui/lists/ViewModeToggle";
import type { StatusTab } from "./ticketModel";

const TABS: { value: StatusTab; label: string }[] = [
  { value: "all", label: "label:all" },
  { value: "open", label: "label:open" },
  { value: "resolved", label: "label:resolved" },
];

/** Nine per page and the two-column grid, set once when a ticket list mounts. */
export function useTicketListStart() {
  const { setItemsPerPage, toggleViewMode } = useFilterContext();
  const started = useRef(false);
  useEffect(() => {
    if (started.current) return;
    started.current = true;
    setItemsPerPage(9);
    toggleViewMode();
  }, [setItemsPerPage, toggleViewMode]);
}

export interface TicketListLayoutProps {
  title: string;
  tab: StatusTab;
  onTab: (tab: StatusTab) => void;
  footerLabel: string;
  onFooter: () => void;
  children: ReactNode;
}

/** Header, search with the view toggle, the status tabs, the list and its footer button. */
export function TicketListLayout({ title, tab, onTab, footerLabel, onFooter, children }: TicketListLayoutProps) {
  const { handleSearchChange } = useFilterContext();
  return (
    <Flex direction="column" flex="1" minH="0" data-testid="ticket-list-screen">
      <Flex direction="column" flex="1" minH="0" gap="4" px={{ base: 4, lg: 8 }} pb="4">
        <PageHeader title={t(title)} />
        <Flex gap="4" align="center">
          <SearchBar handleSearchChange={handleSearchChange} />
          <ViewModeToggle />
        </Flex>
        <Flex gap="3" data-testid="status-tabs">
          {TABS.map(({ value, label }) => (
            <Button key={value} flex="1" size="xl" variant={tab === value ? "solid" : "outline"} onClick={() => onTab(value)} data-testid={`status-tab-${value}`}>
              {t(label)}
            </Button>
          ))}
        </Flex>
        {children}
      </Flex>
      <FooterBar>
        <ActionButton flex="none" minW="60" onClick={onFooter} data-testid="ticket-list-footer">
          {t(footerLabel)}
        </ActionButton>
      </FooterBar>
    </Flex>
  );
}
