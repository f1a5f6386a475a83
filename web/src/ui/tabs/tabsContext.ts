import { createContext, useContext, type ReactNode } from "react";

/** One tab: its key (caption "tab:<value>") and its content. */
export interface TabDescriptor {
  value: string;
  content: ReactNode;
}

export type TabAction = () => void;

export interface TabsContextValue {
  value: string;
  setValue: (value: string) => void;
  tabs: TabDescriptor[];
  prevLabel: string;
  setPrevLabel: (label: string) => void;
  nextLabel: string;
  setNextLabel: (label: string) => void;
  footerLabel?: ReactNode;
  setFooterLabel: (label?: ReactNode) => void;
  handlePrev?: TabAction;
  setHandlePrevAction: (action?: TabAction) => void;
  handleNext?: TabAction;
  setHandleNextAction: (action?: TabAction) => void;
  isNextButtonDisabled: boolean;
  setIsNextButtonDisabled: (disabled: boolean) => void;
  isSubmitButtonHidden: boolean;
  setIsSubmitButtonHidden: (hidden: boolean) => void;
  customFooter?: ReactNode;
  setCustomFooter: (footer?: ReactNode) => void;
}

export const TabsContext = createContext<TabsContextValue | undefined>(undefined);

export function useTabsContext(): TabsContextValue {
  const value = useContext(TabsContext);
  if (!value) throw new Error("useTabsContext must be used within a TabsProvider");
  return value;
}
