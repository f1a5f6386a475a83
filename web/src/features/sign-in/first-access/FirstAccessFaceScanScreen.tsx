import { Flex, Heading, Spinner } from "@chakra-ui/react";
import { useCallback, useState } from "react";
import { t } from "../../../app/i18n/t";
import { useSessionContext } from "../../../app/session/sessionContext";
import { useSelfUpdateUser } from "../../../api/users/hooks";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { ErrorDialog, SuccessDialog } from "../../../ui/dialogs/StatusDialogs";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { FaceCamera } from "../face/FaceCamera";
import { FaceCameraMode } from "../face/faceRules";
import { FaceSnapshot } from "../face/FaceSnapshot";
import { mergeUpdatedUser } from "../face/mergeFaceUser";
import { PhotoCountdown } from "../face/PhotoCountdown";
import { useCountdown } from "../face/useCountdown";
import type { FaceCaptureResult } from "../face/useFaceCapture";
import { firstAccessStore } from "./firstAccessStore";

const DARK_BODY = { bg: "#4C4C4C", color: "white" };

/** The first-access photo: a count-down, the capture, then one request with everything the form kept. */
export function FirstAccessFaceScanScreen() {
  const { authUser, setAuthUser } = useSessionContext();
  const { navigate } = useAppNavigation();
  const update = useSelfUpdateUser();
  const [picture, setPicture] = useState<FaceCaptureResult>();
  const [cameraFailed, setCameraFailed] = useState(false);
  const { remaining } = useCountdown(true);
  const capturing = remaining <= 0 && !picture;

  const onFaceDetected = useCallback((result: FaceCaptureResult) => setPicture((current) => current ?? result), []);

  const send = () => {
    const userId = authUser?.user?.id;
    if (!authUser || userId === undefined || userId === null || !picture) return;
    const kept = firstAccessStore.get(userId);
    if (!kept) return;
    update.mutate(
      {
        input: {
          email: kept.email,
          phone: kept.phone ?? "",
          photo: picture.imageBase64 ?? "",
          photoDescriptor: picture.descriptor ?? [],
          password: kept.password,
        },
      },
      {
        onSuccess: (updated) => {
          // No user back means nothing was saved: the error dialog says so and the data is kept.
          if (!updated) return;
          setAuthUser(mergeUpdatedUser(authUser, updated));
          firstAccessStore.discard(userId);
        },
      },
    );
  };

  const redo = t("action:redo", { label: t("label:photo") });
  const saved = update.isSuccess && !!update.data;
  const failed = update.isError || (update.isSuccess && !update.data);
  const goHome = () => navigate("/home", true);
  const taken = !!picture;
  // A camera that cannot open ends in its error, with the way back to the instructions.
  const canLeave = taken || cameraFailed;

  return (
    <>
      <FullScreenDialog
        open
        withLogo
        noBackIcon
        noCloseIcon={!canLeave}
        noCloseButton={!canLeave}
        noConfirmButton={!taken}
        closeButtonLabel={taken ? redo : undefined}
        onClose={() => navigate(-1)}
        confirmButtonLabel="finish"
        onConfirm={send}
        disabledConfirmButton={update.isPending}
        contentProps={taken ? undefined : DARK_BODY}
      >
        <Flex
          direction="column"
          align="center"
          gap="6"
          h="full"
          minH="0"
          w="full"
          pb="6"
          data-testid="first-access-face-scan"
          data-state={taken ? "taken" : capturing ? "capturing" : "countdown"}
        >
          {update.isPending ? (
            <Flex flex="1" w="full" align="center" justify="center" data-testid="sending-spinner">
              <Spinner size="xl" w="40" h="40" />
            </Flex>
          ) : (
            <>
              <Heading as="h1" fontWeight="normal" fontSize={{ base: "3xl", lg: "5xl", xl: "3xl" }}>
                {t(taken ? "auth:takePhotoSuccess" : "auth:takePhotoTitle")}
              </Heading>
              <Flex flex="1" minH="0" h="full" justify="center">
                {picture ? (
                  <FaceSnapshot image={picture.imageBase64} />
                ) : (
                  <FaceCamera
                    type={FaceCameraMode.REGISTER}
                    shouldDetectFace={capturing}
                    onFaceDetected={onFaceDetected}
                    onCameraError={() => setCameraFailed(true)}
                  />
                )}
              </Flex>
              {remaining > 0 && !cameraFailed ? <PhotoCountdown remaining={remaining} /> : null}
            </>
          )}
        </Flex>
      </FullScreenDialog>
      <SuccessDialog open={saved} title="userRegistered:title" message="userRegistered:message" noCloseButton onConfirm={goHome} onClose={goHome} />
      <ErrorDialog
        open={failed}
        onClose={() => update.reset()}
        title="title"
        message="redoPhoto"
        confirmButtonLabel="error:redoPhoto"
        onConfirm={() => navigate("/first-access/face-scan-instructions")}
      />
    </>
  );
}
