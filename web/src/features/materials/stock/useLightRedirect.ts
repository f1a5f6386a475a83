import { useEffect } from "react";
import { useSessionContext } from "../../../app/session/sessionContext";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";

export const LIGHT_STOCK_MODULE = "/stock-list-light";

/** A profile that holds the light stock module sees the light list in place of the full one. */
export function useLightRedirect(light: boolean | undefined, lightPath: string): boolean {
  const { currentProfile } = useSessionContext();
  const { navigate } = useAppNavigation();
  const redirect = !light && (currentProfile?.modules ?? []).some((module) => module.path === LIGHT_STOCK_MODULE);
  useEffect(() => {
    if (redirect) navigate(lightPath, true);
  }, [redirect, lightPath, navigate]);
  return redirect;
}
