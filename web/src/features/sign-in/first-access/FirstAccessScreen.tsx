import { Flex, SimpleGrid } from "@chakra-ui/react";
import { t } from "../../../app/i18n/t";
import { useSessionContext } from "../../../app/session/sessionContext";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { FormProvider } from "../../../ui/form/FormProvider";
import { useFormContext } from "../../../ui/form/formContext";
import { TextField } from "../../../ui/form/TextField";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { TitleBlock } from "../../../ui/titles/TitleBlock";
import { PasswordField } from "../login/PasswordField";
import { firstAccessSchema } from "./firstAccessSchema";
import { firstAccessStore, type FirstAccessValues } from "./firstAccessStore";
import { PhoneField } from "./PhoneField";

function FirstAccessDialog({ name }: { name?: string }) {
  const { logout } = useSessionContext();
  const { submitForm } = useFormContext();
  return (
    <FullScreenDialog
      open
      withLogo
      noCloseIcon
      noBackIcon
      closeButtonLabel="action:leave"
      onClose={logout}
      confirmButtonLabel="continue"
      onConfirm={() => void submitForm()}
    >
      <Flex direction="column" align="center" gap="8" w={{ base: "90%", xl: "70%" }} data-testid="first-access-screen">
        <TitleBlock
          title={
            <>
              {t("common:welcome")}, <b>{name}</b>
            </>
          }
        >
          {t("auth:firstAccessInstructions")}
        </TitleBlock>
        <SimpleGrid columns={{ base: 1, xl: 2 }} columnGap="6" rowGap="4" w="full">
          <TextField name="email" type="email" placeholder={t("placeholder:insertEmail")} />
          <PhoneField name="phone" placeholder="(00) 0 0000-0000" />
          <PasswordField name="password" placeholder={t("placeholder:insertPassword")} />
          <PasswordField name="confirmPassword" placeholder={t("placeholder:insertPassword")} />
        </SimpleGrid>
      </Flex>
    </FullScreenDialog>
  );
}

/** First access: confirm e-mail and telephone and choose a password before the face photo. */
export function FirstAccessScreen() {
  const { authUser } = useSessionContext();
  const { navigate } = useAppNavigation();
  const user = authUser?.user;
  if (!user) return null;

  const submit = (values: FirstAccessValues) => {
    if (user.id === undefined || user.id === null) return;
    firstAccessStore.keep(user.id, values);
    navigate("/first-access/face-scan-instructions");
  };

  return (
    <FormProvider<FirstAccessValues>
      formSchema={firstAccessSchema()}
      defaultValues={{ email: user.email ?? "", phone: user.phone ?? "", password: "", confirmPassword: "" }}
      onSubmit={submit}
    >
      <FirstAccessDialog name={user.name} />
    </FormProvider>
  );
}
