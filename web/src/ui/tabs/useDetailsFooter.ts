import { useEffect, type ReactNode } from "react";
import { useTabsContext } from "./tabsContext";

/** A details tab's footer: "leave" and "save", which submits the form; save held back while `canSave` is false. */
export function useDetailsFooter({ canSave = true, footerLabel }: { canSave?: boolean; footerLabel?: ReactNode } = {}) {
  const { setPrevLabel, setNextLabel, setHandleNextAction, setIsNextButtonDisabled, setFooterLabel } = useTabsContext();
  useEffect(() => {
    setPrevLabel("leave");
    setNextLabel("save");
    setHandleNextAction(undefined);
  }, [setPrevLabel, setNextLabel, setHandleNextAction]);
  useEffect(() => setIsNextButtonDisabled(!canSave), [canSave, setIsNextButtonDisabled]);
  // Every tab sets its own caption (none included): a tab leaving stays mounted through its exit
  // animation, so clearing on unmount would wipe the caption of the tab just shown.
  useEffect(() => setFooterLabel(footerLabel), [footerLabel, setFooterLabel]);
}
