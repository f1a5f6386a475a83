import { Text } from "@chakra-ui/react";
import { useEffect } from "react";
import { useNavigate, useRouteError } from "react-router";
import { SHELL_MODE, isDevelopmentMode } from "../../app/config/loadTimeSwitches";
import { ErrorDialog } from "../dialogs/StatusDialogs";
import { ROUTE_ERROR_MESSAGE, routeErrorForTicket, routeErrorText } from "./routeErrorReport";

/** Shown in place of a route branch whose rendering or loading failed. */
export function RouteErrorPage() {
  const error = useRouteError();
  const navigate = useNavigate();
  useEffect(() => {
    console.error(error);
  }, [error]);

  return (
    <div data-testid="route-error-page">
      <ErrorDialog
        open
        message="error:contactSupport"
        confirmButtonLabel="openNewTicket"
        closeButtonLabel="back"
        onConfirm={() =>
          void navigate("/support/new-ticket", { state: { error: { message: ROUTE_ERROR_MESSAGE, error: routeErrorForTicket(error) } } })
        }
        onClose={() => void navigate(-1)}
      >
        {isDevelopmentMode(SHELL_MODE) ? (
          <Text fontSize="sm" fontWeight="normal" textAlign="center" whiteSpace="pre-wrap" px="6" data-testid="route-error-stack">
            {routeErrorText(error)}
          </Text>
        ) : null}
      </ErrorDialog>
    </div>
  );
}
