import { Text } from "@chakra-ui/react";
import { lazy, Suspense, useEffect } from "react";
import { useNavigate, useRouteError } from "react-router";
import { SHELL_MODE, isDevelopmentMode } from "../../app/config/loadTimeSwitches";
import { ROUTE_ERROR_MESSAGE, routeErrorForTicket, routeErrorText } from "./routeErrorReport";
import { afterLaterCatalogues } from "../../app/i18n/laterCatalogues";

// The dialog kit loads only when a route has failed.
const ErrorDialog = lazy(afterLaterCatalogues(() => import("../dialogs/StatusDialogs").then((module) => ({ default: module.ErrorDialog }))));

/** Shown in place of a route branch whose rendering or loading failed. */
export function RouteErrorPage() {
  const error = useRouteError();
  const navigate = useNavigate();
  useEffect(() => {
    // Only what a ticket may carry: a failed request's text holds its variables.
    console.error(routeErrorForTicket(error));
  }, [error]);

  return (
    <div data-testid="route-error-page">
      <Suspense fallback={null}>
        <ErrorDialog
          open
          message="error:contactSupport"
          confirmButtonLabel="openNewTicket"
          closeButtonLabel="back"
          onConfirm={() => void navigate("/support/new-ticket", { state: { error: { message: ROUTE_ERROR_MESSAGE, error: routeErrorForTicket(error) } } })}
          onClose={() => void navigate(-1)}
        >
          {isDevelopmentMode(SHELL_MODE) ? (
            <Text fontSize="sm" fontWeight="normal" textAlign="center" whiteSpace="pre-wrap" px="6" data-testid="route-error-stack">
              {routeErrorText(error)}
            </Text>
          ) : null}
        </ErrorDialog>
      </Suspense>
    </div>
  );
}
