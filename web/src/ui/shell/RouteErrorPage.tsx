import { useRouteError } from "react-router";
import { SHELL_MODE, isDevelopmentMode } from "../../app/config/loadTimeSwitches";
import { t } from "../../app/i18n/setup";

/** Shown in place of a route branch whose rendering failed. */
export function RouteErrorPage() {
  const error = useRouteError();
  return (
    <div role="alert" data-testid="route-error-page">
      <p>{t("error:contactSupport")}</p>
      {isDevelopmentMode(SHELL_MODE) && error instanceof Error ? <pre>{error.message}</pre> : null}
    </div>
  );
}
