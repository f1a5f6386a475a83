import { useCallback, useMemo } from "react";
import { useNavigate, useSearchParams } from "react-router";

export interface AppNavigation {
  /** A number moves that many history entries (0 reloads the page); a path navigates to it. */
  navigate: (target: string | number, replace?: boolean) => void;
  goToHome: () => void;
  goBack: () => void;
  /** Follows the "backUrl" query parameter when it is a path of our own, else the default path. */
  goBackFromUrl: (defaultPath: string) => void;
  refreshPage: () => void;
}

/** Only a path of this page ("/..." but not "//...") may be followed from the address. */
export function isOwnPath(value: string | null | undefined): value is string {
  return typeof value === "string" && value.startsWith("/") && !value.startsWith("//") && !value.startsWith("/\\");
}

/** The navigation operations every screen and the kit use. */
export function useAppNavigation(): AppNavigation {
  const routerNavigate = useNavigate();
  const [searchParams] = useSearchParams();

  const navigate = useCallback(
    (target: string | number, replace = false) => {
      if (typeof target === "number") void routerNavigate(target);
      else void routerNavigate(target, { replace });
    },
    [routerNavigate],
  );
  const backUrl = searchParams.get("backUrl");

  return useMemo(
    () => ({
      navigate,
      goToHome: () => navigate("/home", true),
      goBack: () => navigate(-1),
      goBackFromUrl: (defaultPath: string) => navigate(isOwnPath(backUrl) ? backUrl : defaultPath),
      refreshPage: () => navigate(0),
    }),
    [navigate, backUrl],
  );
}
