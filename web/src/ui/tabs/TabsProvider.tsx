import { Tabs, type TabsRootProps } from "@chakra-ui/react";
import { useCallback, useEffect, useMemo, useState, type ReactNode } from "react";
import { TabsContext, type TabAction, type TabDescriptor, type TabsContextValue } from "./tabsContext";

export interface TabsProviderProps extends Omit<TabsRootProps, "value" | "defaultValue" | "onSubmit"> {
  tabs: TabDescriptor[];
  defaultValue?: string;
  onSubmit?: TabAction;
  isSubmitButtonHidden?: boolean;
  children?: ReactNode;
}

function useActionState() {
  const [action, setAction] = useState<TabAction | undefined>(undefined);
  const set = useCallback((next?: TabAction) => setAction(() => next), []);
  return [action, set] as const;
}

/** Owns the active tab and the footer state that every tab of the page shares. */
export function TabsProvider({ tabs, defaultValue, onSubmit, isSubmitButtonHidden: hiddenProp = false, children, ...rootProps }: TabsProviderProps) {
  const [value, setValue] = useState(defaultValue ?? tabs[0]?.value ?? "");
  const [prevLabel, setPrevLabel] = useState("leave");
  const [nextLabel, setNextLabel] = useState("save");
  const [footerLabel, setFooterLabelState] = useState<ReactNode>(undefined);
  const [handlePrev, setHandlePrevAction] = useActionState();
  const [handleNext, setHandleNextAction] = useActionState();
  const [isNextButtonDisabled, setIsNextButtonDisabled] = useState(false);
  const [isSubmitButtonHidden, setIsSubmitButtonHidden] = useState(hiddenProp);
  const [customFooter, setCustomFooterState] = useState<ReactNode>(undefined);
  const setFooterLabel = useCallback((label?: ReactNode) => setFooterLabelState(label), []);
  const setCustomFooter = useCallback((footer?: ReactNode) => setCustomFooterState(footer), []);

  useEffect(() => {
    if (onSubmit) setHandleNextAction(onSubmit);
  }, [onSubmit, setHandleNextAction]);
  useEffect(() => setIsSubmitButtonHidden(hiddenProp), [hiddenProp]);

  const context = useMemo<TabsContextValue>(
    () => ({
      value,
      setValue,
      tabs,
      prevLabel,
      setPrevLabel,
      nextLabel,
      setNextLabel,
      footerLabel,
      setFooterLabel,
      handlePrev,
      setHandlePrevAction,
      handleNext,
      setHandleNextAction,
      isNextButtonDisabled,
      setIsNextButtonDisabled,
      isSubmitButtonHidden,
      setIsSubmitButtonHidden,
      customFooter,
      setCustomFooter,
    }),
    [
      value,
      tabs,
      prevLabel,
      nextLabel,
      footerLabel,
      setFooterLabel,
      handlePrev,
      setHandlePrevAction,
      handleNext,
      setHandleNextAction,
      isNextButtonDisabled,
      isSubmitButtonHidden,
      customFooter,
      setCustomFooter,
    ],
  );

  return (
    <TabsContext.Provider value={context}>
      <Tabs.Root value={value} onValueChange={(details) => setValue(details.value)} lazyMount unmountOnExit {...rootProps}>
        {children}
      </Tabs.Root>
    </TabsContext.Provider>
  );
}
