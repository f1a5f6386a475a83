import { Image, Text } from "@chakra-ui/react";
import { t } from "../../../app/i18n/t";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { Logo } from "../../../ui/Logo";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";

/** What to take off before the photo. */
export function FaceScanInstructionsScreen() {
  const { navigate } = useAppNavigation();
  return (
    <FullScreenDialog
      open
      noBackIcon
      noCloseButton
      onCloseFromIcon={() => navigate("/first-access")}
      confirmButtonLabel="continue"
      onConfirm={() => navigate("/first-access/face-scan")}
    >
      {/* In the column, not over it: the logo keeps its own room above the heading. */}
      <Logo w={{ base: "150px", lg: "200px", xl: "100px" }} />
      <Text fontSize={{ base: "3xl", lg: "5xl", xl: "3xl" }} textAlign="center" px="8" data-testid="face-scan-instructions">
        {t("auth:beforeTakePhoto")}
      </Text>
      {/* Sized by the room left, the picture contained in it: both engines draw it whole. */}
      <Image src="/img/no-accessories.svg" alt="Instruções" w="full" flex="1 1 0" minH="0" maxH="45vh" objectFit="contain" />
      <Text fontSize={{ base: "2xl", lg: "3xl", xl: "xl" }} textAlign="center" px="8" color="gray.600">
        {t("auth:beforeTakePhotoInstructions")}
      </Text>
    </FullScreenDialog>
  );
}
