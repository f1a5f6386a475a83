import { StrictMode, type ReactNode } from "react";
import { createRoot, type RootOptions } from "react-dom/client";
import { ChakraProvider } from "@chakra-ui/react";
import { QueryClientProvider } from "@tanstack/react-query";
import { RouterProvider } from "react-router";
import { QUERY_CLIENT } from "../api/client";
import { SHELL_MODE } from "./config/loadTimeSwitches";
import { APP_ROUTER } from "./router";
import { SessionProvider } from "./providers/SessionProvider";
import { APP_THEME } from "./theme";
import { routeErrorForTicket } from "../ui/shell/routeErrorReport";
import { UnhandledFailureDialog } from "../ui/dialogs/UnhandledFailureDialog";

export function AppTree() {
  return (
    <QueryClientProvider client={QUERY_CLIENT}>
      <ChakraProvider value={APP_THEME}>
        <SessionProvider>
          <RouterProvider router={APP_ROUTER} onError={ROUTER_ERROR_LOG} />
          <UnhandledFailureDialog />
        </SessionProvider>
      </ChakraProvider>
    </QueryClientProvider>
  );
}

/** Strict mode (double effects) everywhere except in production. */
export function withShellMode(tree: ReactNode, mode: string = SHELL_MODE): ReactNode {
  return mode === "production" ? tree : <StrictMode>{tree}</StrictMode>;
}

/** React's own report of an error a boundary caught, in the form a ticket keeps: a failed request's text holds its variables. */
export const ROOT_OPTIONS: RootOptions = {
  onCaughtError: (error) => console.error(routeErrorForTicket(error)),
};

/** The router's own report of a route error is left out: the route error page logs it, without request variables. */
export const ROUTER_ERROR_LOG = (): void => undefined;

export function mountAppRoot(): void {
  const element = document.getElementById("root");
  if (!element) throw new Error('The page has no element with id "root"');
  element.dataset.shellMode = SHELL_MODE;
  createRoot(element, ROOT_OPTIONS).render(withShellMode(<AppTree />));
}
