import { StrictMode, type ReactNode } from "react";
import { createRoot } from "react-dom/client";
import { ChakraProvider } from "@chakra-ui/react";
import { QueryClientProvider } from "@tanstack/react-query";
import { RouterProvider } from "react-router";
import { QUERY_CLIENT } from "../api/client";
import { SHELL_MODE } from "./config/loadTimeSwitches";
import { APP_ROUTER } from "./router";
import { SessionProvider } from "./providers/SessionProvider";
import { APP_THEME } from "./theme";

export function AppTree() {
  return (
    <QueryClientProvider client={QUERY_CLIENT}>
      <ChakraProvider value={APP_THEME}>
        <SessionProvider>
          <RouterProvider router={APP_ROUTER} />
        </SessionProvider>
      </ChakraProvider>
    </QueryClientProvider>
  );
}

/** Strict mode (double effects) everywhere except in production. */
export function withShellMode(tree: ReactNode, mode: string = SHELL_MODE): ReactNode {
  return mode === "production" ? tree : <StrictMode>{tree}</StrictMode>;
}

export function mountAppRoot(): void {
  const element = document.getElementById("root");
  if (!element) throw new Error('The page has no element with id "root"');
  element.dataset.shellMode = SHELL_MODE;
  createRoot(element).render(withShellMode(<AppTree />));
}
