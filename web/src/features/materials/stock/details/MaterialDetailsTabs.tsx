import type { ReactNode } from "react";
import { FilterProvider } from "../../../../ui/lists/FilterProvider";
import { TabbedPage } from "../../../../ui/tabs/TabbedPage";
import { MaterialHistoryList } from "../history/MaterialHistoryList";
import { HISTORY_FILTER_OPTIONS, HISTORY_ORDER_OPTIONS } from "../stockListOptions";

export interface DetailsTabsProps {
  id: number;
  materialId: number;
  /** On the stock view's own pages; absent in the stock lists' dialogs. */
  isFullPage?: boolean;
  onClose?: () => void;
  /** The tabs fill a dialog whose own footer stands below them. */
  footerBelow?: boolean;
}

/** The two tabs of every material's details: its own details and its history. */
export function MaterialDetailsTabs({ materialId, isFullPage, onClose, footerBelow, details }: Omit<DetailsTabsProps, "id"> & { details: ReactNode }) {
  return (
    <TabbedPage
      noFooter
      isFullPage={isFullPage && !footerBelow}
      inFrame={footerBelow}
      onClose={onClose}
      tabs={[
        { value: "details", content: details },
        {
          value: "history",
          content: (
            <FilterProvider filterOptions={HISTORY_FILTER_OPTIONS} orderOptions={HISTORY_ORDER_OPTIONS}>
              <MaterialHistoryList id={materialId} isFullPage={isFullPage} />
            </FilterProvider>
          ),
        },
      ]}
    />
  );
}
