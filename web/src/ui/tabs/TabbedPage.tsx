import { Box, Flex, Tabs } from "@chakra-ui/react";
import { Children, isValidElement, useEffect, type ReactNode } from "react";
import { useNavigate } from "react-router";
import { t } from "../../app/i18n/t";
import { translateWithFallback } from "../../app/i18n/translate";
import { ActionButton } from "../buttons/ActionButton";
import { FooterBar, FooterCaption } from "../buttons/FooterBar";
import { CloseIconButton } from "../buttons/IconButtons";
import { OutlineButton } from "../buttons/OutlineButton";
import { useFinishingRule } from "../form/finishingRule";
import { TabsProvider } from "./TabsProvider";
import { useTabsContext, type TabAction, type TabDescriptor } from "./tabsContext";

/** Placed among a `TabbedPage`'s children: its children replace the footer's two buttons. */
export function TabsCustomFooter({ children }: { children?: ReactNode }) {
  const { setCustomFooter } = useTabsContext();
  useEffect(() => {
    setCustomFooter(children);
  }, [children, setCustomFooter]);
  useEffect(() => () => setCustomFooter(undefined), [setCustomFooter]);
  return null;
}

/** Close icon and the tab list. */
export function TabsHeader({ onClose }: { onClose?: () => void }) {
  const { tabs } = useTabsContext();
  const navigate = useNavigate();
  return (
    <Box position="relative" px={{ base: 4, xl: 8 }} pt="4">
      <Flex justify="flex-end">
        <CloseIconButton data-testid="tabs-close" onClick={() => (onClose ? onClose() : void navigate(-1))} />
      </Flex>
      {/* Beside the close button and no higher than its top, so the page scrolling below the list never passes over the button. */}
      <Tabs.List mt={{ xl: "-10" }} mr={{ xl: "65px" }} borderBottomWidth="1px">
        {tabs.map((tab) => (
          <Tabs.Trigger
            key={tab.value}
            value={tab.value}
            fontWeight="bold"
            color="primary.500"
            fontSize={{ base: "xl", lg: "2xl", xl: "lg" }}
            _hover={{ bg: "gray.100" }}
            _selected={{ boxShadow: "inset 0 -5px 0 0 var(--chakra-colors-primary-500)" }}
            data-testid={`tab-${tab.value}`}
          >
            {t(`tab:${tab.value}`)}
          </Tabs.Trigger>
        ))}
      </Tabs.List>
    </Box>
  );
}

/** The tab's finishing button: its own action, else the form's submit; the keyboard's Enter does what it does. */
function TabsNextButton({ caption, disabled, onNext }: { caption: string; disabled: boolean; onNext?: TabAction }) {
  useFinishingRule({ refused: disabled, finish: onNext });
  return onNext ? (
    <ActionButton data-testid="tabs-next" disabled={disabled} onClick={() => onNext()}>
      {caption}
    </ActionButton>
  ) : (
    <ActionButton data-testid="tabs-next" type="submit" disabled={disabled}>
      {caption}
    </ActionButton>
  );
}

/** Leave and save buttons, or the page's own footer content. */
export function TabsFooter() {
  const navigate = useNavigate();
  const { prevLabel, nextLabel, handlePrev, handleNext, isNextButtonDisabled, isSubmitButtonHidden, footerLabel, customFooter } = useTabsContext();
  return (
    <FooterBar as="footer" position="relative" data-testid="tabs-footer">
      <Flex direction="column" gap="7" w="full">
        {/* In the column above the buttons: placed over the bar, it lay across them. */}
        {footerLabel ? <FooterCaption position="static">{footerLabel}</FooterCaption> : null}
        <Flex justify="center" align="center" gap="12" w="full">
          {customFooter ?? (
            <>
              <OutlineButton data-testid="tabs-prev" onClick={() => (handlePrev ? handlePrev() : void navigate(-1))}>
                {translateWithFallback(prevLabel, "action")}
              </OutlineButton>
              {isSubmitButtonHidden ? null : (
                <TabsNextButton caption={translateWithFallback(nextLabel, "action")} disabled={isNextButtonDisabled} onNext={handleNext} />
              )}
            </>
          )}
        </Flex>
      </Flex>
    </FooterBar>
  );
}

export interface TabbedPageProps {
  tabs: TabDescriptor[];
  defaultValue?: string;
  onClose?: () => void;
  onSubmit?: TabAction;
  isSubmitButtonHidden?: boolean;
  isFullPage?: boolean;
  noFooter?: boolean;
  /** Fills the frame it is placed in (a dialog whose own footer stands below) instead of lying over the window. */
  inFrame?: boolean;
  children?: ReactNode;
}

/** A full-height page of tabs with a shared footer. */
export function TabbedPage({ tabs, defaultValue, onClose, onSubmit, isSubmitButtonHidden, isFullPage, noFooter, inFrame, children }: TabbedPageProps) {
  const customFooters = Children.toArray(children).filter((child) => isValidElement(child) && child.type === TabsCustomFooter);
  const height = noFooter && !isFullPage ? { base: "calc(100vh - 14rem)", xl: "calc(100vh - 8.1rem)" } : "100vh";
  // Over the window, a fixed height guessed the footer beneath it; in a frame the footer keeps its own room.
  const place = inFrame
    ? { position: "relative" as const, flex: "1", minH: "0", w: "full" }
    : { position: "fixed" as const, top: "0", left: "0", w: "100vw", h: height, zIndex: 30 };
  return (
    <TabsProvider
      tabs={tabs}
      defaultValue={defaultValue}
      onSubmit={onSubmit}
      isSubmitButtonHidden={isSubmitButtonHidden}
      {...(inFrame ? { display: "flex", flexDirection: "column", flex: "1", minH: "0", w: "full" } : {})}
    >
      <Flex direction="column" bg="white" {...place} data-testid="tabbed-page" data-frame="tabs">
        <TabsHeader onClose={onClose} />
        <Box flex="1" overflowY="auto" p="8" fontSize="xl">
          {tabs.map((tab) => (
            <Tabs.Content key={tab.value} value={tab.value} data-testid={`tab-content-${tab.value}`}>
              {tab.content}
            </Tabs.Content>
          ))}
        </Box>
        {noFooter ? null : <TabsFooter />}
        {customFooters}
      </Flex>
    </TabsProvider>
  );
}
