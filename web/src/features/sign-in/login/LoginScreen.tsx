import { Flex, Heading, SimpleGrid } from "@chakra-ui/react";
import { ScanFace } from "lucide-react";
import { useEffect } from "react";
import type { UseFormReturn } from "react-hook-form";
import { string } from "yup";
import { getTotemConfigValue } from "../../../app/config/totemConfigStore";
import { t } from "../../../app/i18n/t";
import { useSessionContext } from "../../../app/session/sessionContext";
import { useTotemLogin } from "../../../api/users/hooks";
import { FinishButton } from "../../../ui/form/FinishButton";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { FormProvider } from "../../../ui/form/FormProvider";
import { schemaWithLabels } from "../../../ui/form/schemaHelpers";
import { TextField } from "../../../ui/form/TextField";
import { LabeledDivider } from "../../../ui/layout/LabeledDivider";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { authErrorMessageKey } from "./authErrorMessage";
import { LanguageSelector } from "./LanguageSelector";
import { PasswordField } from "./PasswordField";
import { enterSignedIn, requireSignedInUser } from "./signInLanding";
import { TouchTerminalBadge } from "../../../ui/shell/TouchTerminalBadge";

interface SignInValues {
  username: string;
  password: string;
}

const signInSchema = () =>
  schemaWithLabels({
    username: string().required(),
    password: string().required(),
  });

/** The sign-in screen: user name and password against the kiosk's profile, or face sign-in. */
export function LoginScreen() {
  const { loadTotemConfig, setAuthUser } = useSessionContext();
  const { navigate } = useAppNavigation();
  const login = useTotemLogin();

  useEffect(() => {
    void loadTotemConfig();
  }, [loadTotemConfig]);

  const submit = async ({ username, password }: SignInValues, form: UseFormReturn<SignInValues>) => {
    // Read when sending: a profile set in the device settings counts at once.
    const profile = getTotemConfigValue("profile");
    try {
      const authUser = requireSignedInUser(await login.mutateAsync({ input: { username, password, profile } }));
      enterSignedIn(authUser, setAuthUser);
    } catch (failure) {
      const message = authErrorMessageKey((failure as { message?: string })?.message);
      form.setError("username", { type: "server", message });
      form.setError("password", { type: "server", message });
    }
  };

  return (
    <Flex direction="column" align="center" gap={{ base: 8, xl: 5 }} w={{ base: "90%", xl: "60%" }} py={{ base: 6, xl: 2 }} data-testid="login-screen">
      <LanguageSelector />
      <TouchTerminalBadge />
      <Heading as="h1" fontWeight="normal" fontSize={{ base: "4xl", lg: "6xl", xl: "4xl" }}>
        {t("auth:signIn")}
      </Heading>
      <OutlineButton w="full" flex="none" onClick={() => navigate("/login/face-scan")} data-testid="face-login-button">
        <ScanFace /> {t("auth:facialRecognition")}
      </OutlineButton>
      <LabeledDivider>{t("common:or")}</LabeledDivider>
      <FormProvider<SignInValues> formSchema={signInSchema()} defaultValues={{ username: "", password: "" }} onSubmit={submit} mb="0">
        <SimpleGrid columns={{ base: 1, xl: 2 }} columnGap="6" rowGap="4" w="full">
          <TextField name="username" label="username" required={false} placeholder={t("placeholder:insertUsername").toUpperCase()} />
          <PasswordField name="password" label="password" required={false} placeholder={t("placeholder:insertPassword").toUpperCase()} />
        </SimpleGrid>
        <FinishButton w="full" mt="6" loading={login.isPending} data-testid="login-submit">
          {t("auth:signIn")}
        </FinishButton>
      </FormProvider>
    </Flex>
  );
}
