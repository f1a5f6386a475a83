import { Avatar, Flex, SimpleGrid } from "@chakra-ui/react";
import { useState } from "react";
import { imageUrl } from "../../../ui/helpers/images";
import { t } from "../../../app/i18n/t";
import { useSessionContext } from "../../../app/session/sessionContext";
import { useSelfUpdateUserProfile, useSelfUser } from "../../../api/users/hooks";
import type { SelfUpdatedUser } from "../../../api/users/types";
import { FinishButton } from "../../../ui/form/FinishButton";
import { FooterBar } from "../../../ui/buttons/FooterBar";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { FormProvider } from "../../../ui/form/FormProvider";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { TextField } from "../../../ui/form/TextField";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { initialsOf } from "../../../ui/shell/UserAvatar";
import { PhoneField } from "../first-access/PhoneField";
import { mergeUpdatedUser } from "../face/mergeFaceUser";
import { ProfilePhotoDialog } from "./ProfilePhotoDialog";
import { PROFILE_NAME_TYPED_LENGTH, profileSchema, profileStartValues, type ProfileValues } from "./profileSchema";

/** The signed-in user's own name, e-mail, telephone and face photo. */
export function UserProfileScreen() {
  const { authUser, setAuthUser } = useSessionContext();
  const { navigate } = useAppNavigation();
  const selfUser = useSelfUser(undefined, { enabled: !!authUser });
  const update = useSelfUpdateUserProfile();
  const [photoOpen, setPhotoOpen] = useState(false);
  const user = authUser?.user;
  if (!authUser || !user) return null;
  if (selfUser.isLoading) return <LoadingSpinner full h="full" data-testid="profile-loading" />;

  const submit = (values: ProfileValues) => {
    update.mutate(
      { input: { name: values.name, email: values.email, phone: values.phone } },
      { onSuccess: (updated) => setAuthUser(mergeUpdatedUser(authUser, updated)) },
    );
  };

  const photoReplaced = (result: SelfUpdatedUser) => {
    setAuthUser(mergeUpdatedUser(authUser, result));
    setPhotoOpen(false);
  };

  return (
    <FormProvider<ProfileValues>
      formSchema={profileSchema()}
      defaultValues={profileStartValues(selfUser.data, user)}
      onSubmit={submit}
      display="flex"
      flexDirection="column"
      flex="1"
      mb="0"
      data-testid="user-profile-screen"
    >
      <Flex flex="1" direction={{ base: "column", xl: "row" }} align={{ base: "center", xl: "flex-start" }} gap="10" px={{ base: 6, xl: 16 }} py="8">
        <Flex direction="column" align="center" gap="6">
          <Avatar.Root colorPalette="purple" w={{ base: "48", xl: "56" }} h={{ base: "48", xl: "56" }} fontSize="5xl" data-testid="profile-avatar">
            <Avatar.Fallback>{initialsOf(user.name)}</Avatar.Fallback>
            {user.photo ? <Avatar.Image src={imageUrl(user.photo)} alt={user.name ?? ""} /> : null}
          </Avatar.Root>
          <OutlineButton flex="none" onClick={() => setPhotoOpen(true)} data-testid="replace-photo">
            {t("action:replacePhoto")}
          </OutlineButton>
        </Flex>
        <SimpleGrid columns={{ base: 1, xl: 2 }} columnGap="6" rowGap="4" w="full">
          <TextField name="name" label="name" placeholder={t("label:name")} maxLength={PROFILE_NAME_TYPED_LENGTH} />
          <TextField name="email" label="email" type="email" placeholder={t("label:email")} />
          <PhoneField name="phone" label="phone" placeholder={t("label:phone")} />
          <TextField name="username" label="username" placeholder={t("label:username")} disabled required={false} />
        </SimpleGrid>
      </Flex>
      <FooterBar justify="space-between" px={{ base: 6, xl: 16 }}>
        <OutlineButton onClick={() => navigate("/home", true)} data-testid="profile-leave">
          {t("action:leave")}
        </OutlineButton>
        <FinishButton loading={update.isPending} data-testid="profile-save">
          {t("action:save")}
        </FinishButton>
      </FooterBar>
      <ResultDialog
        isSuccess={update.isSuccess}
        isError={update.isError}
        error={update.error}
        title="userProfile:updateSuccess"
        message="userProfile:updateSuccess"
        confirmButtonLabel="finish"
        noCloseButton
        onConfirm={() => navigate(-1)}
      />
      <ProfilePhotoDialog open={photoOpen} onClose={() => setPhotoOpen(false)} onSuccess={photoReplaced} />
    </FormProvider>
  );
}
