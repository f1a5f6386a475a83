import { Image, Text } from "@chakra-ui/react";
import { t } from "../../../app/i18n/t";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";

/** What to take off before the photo. */
export function FaceScanInstructionsScreen() {
  const { navigate } = useAppNavigation();
  return (
    <FullScreenDialog
      open
      withLogo
      noBackIcon
      noCloseButton
      onCloseFromIcon={() => navigate("/first-access")}
      confirmButtonLabel="continue"
      onConfirm={() => navigate("/first-access/face-scan")}
    >
      <Text fontSize={{ base: "3xl", lg: "5xl", xl: "3xl" }} textAlign="center" px="8" data-testid="face-scan-instructions">
        {t("auth:beforeTakePhoto")}
      </Text>
      <Image src="/img/no-accessories.svg" alt="Instruções" maxH="45vh" />
      <Text fontSize={{ base: "2xl", lg: "3xl", xl: "xl" }} textAlign="center" px="8" color="gray.600">
        {t("auth:beforeTakePhotoInstructions")}
      </Text>
    </FullScreenDialog>
  );
}
