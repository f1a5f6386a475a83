import { ChakraProvider } from "@chakra-ui/react";
import { QueryClientProvider } from "@tanstack/react-query";
import { createRoot } from "react-dom/client";
import { createBrowserRouter, RouterProvider, type RouteObject } from "react-router";
import { QUERY_CLIENT } from "../../src/api/client";
import { ROOT_OPTIONS, ROUTER_ERROR_LOG, withShellMode } from "../../src/app/AppRoot";
import { CATALOGUES } from "../../src/app/i18n/allCatalogues";
import { setupTranslations } from "../../src/app/i18n/setup";
import { APP_ROUTES } from "../../src/app/router";
import { SessionProvider } from "../../src/app/providers/SessionProvider";
import { APP_THEME } from "../../src/app/theme";

/** Mounts the real app with extra signed-in routes that mount pieces no product screen mounts yet. */
export function mountTestApp(extraRoutes: RouteObject[]) {
  setupTranslations(CATALOGUES);
  const [signedIn, signIn] = APP_ROUTES;
  const own = new Set(extraRoutes.map((route) => route.path));
  const routes: RouteObject[] = [
    { ...signedIn, children: [...(signedIn.children ?? []).filter((route) => !own.has(route.path)), ...extraRoutes] } as RouteObject,
    signIn,
  ];
  const router = createBrowserRouter(routes);
  createRoot(document.getElementById("root")!, ROOT_OPTIONS).render(
    withShellMode(
      <QueryClientProvider client={QUERY_CLIENT}>
        <ChakraProvider value={APP_THEME}>
          <SessionProvider>
            <RouterProvider router={router} onError={ROUTER_ERROR_LOG} />
          </SessionProvider>
        </ChakraProvider>
      </QueryClientProvider>,
    ),
  );
}
