// The least a sign-in form can be on the libraries the page is built on: the router, the Chakra
// provider with the app's own system, i18next, a query client, react-hook-form with a yup resolver
// and the idle timer, and nothing of the app's own screens. The start-up benches measure it beside
// the real page: what it costs is the floor under the login screen's figures.
import { Box, Button, ChakraProvider, Input } from "@chakra-ui/react";
import { yupResolver } from "@hookform/resolvers/yup";
import { QueryClient, QueryClientProvider, useMutation } from "@tanstack/react-query";
import i18next from "i18next";
import { createRoot } from "react-dom/client";
import { useForm } from "react-hook-form";
import { initReactI18next, useTranslation } from "react-i18next";
import { useIdleTimer } from "react-idle-timer";
import { createBrowserRouter, RouterProvider } from "react-router";
import { object, string } from "yup";
import { APP_THEME } from "../../src/app/theme";

void i18next.use(initReactI18next).init({ lng: "pt", resources: { pt: { t: { signIn: "Entrar", user: "Usuário" } } }, defaultNS: "t" });
const schema = object({ username: string().required(), password: string().required() });

function Login() {
  const { t } = useTranslation();
  useIdleTimer({ timeout: 60000 });
  const login = useMutation({ mutationFn: async (v: unknown) => v });
  const form = useForm({ resolver: yupResolver(schema), defaultValues: { username: "", password: "" } });
  return (
    <Box as="form" p="8" onSubmit={form.handleSubmit((v) => login.mutate(v))}>
      <Input {...form.register("username")} placeholder={t("user")} />
      <Input {...form.register("password")} type="password" />
      <Button type="submit">{t("signIn")}</Button>
    </Box>
  );
}

const router = createBrowserRouter([{ path: "*", element: <Login /> }]);
createRoot(document.getElementById("root")!).render(
  <ChakraProvider value={APP_THEME}>
    <QueryClientProvider client={new QueryClient()}>
      <RouterProvider router={router} />
    </QueryClientProvider>
  </ChakraProvider>,
);
