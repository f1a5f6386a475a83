import { Flex, Heading, Spinner, Text } from "@chakra-ui/react";
import { useCallback, useEffect, useState } from "react";
import { t } from "../../../app/i18n/t";
import { useSessionContext } from "../../../app/session/sessionContext";
import { useSelfUpdateUserPhoto } from "../../../api/users/hooks";
import type { SelfUpdatedUser } from "../../../api/users/types";
import { CustomFooter } from "../../../ui/dialogs/footerSlots";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import { ActionButton } from "../../../ui/buttons/ActionButton";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { FaceCamera } from "../face/FaceCamera";
import { FaceCameraMode } from "../face/faceRules";
import { FaceSnapshot } from "../face/FaceSnapshot";
import { PhotoCountdown } from "../face/PhotoCountdown";
import { useCountdown } from "../face/useCountdown";
import type { FaceCaptureResult } from "../face/useFaceCapture";

export interface ProfilePhotoDialogProps {
  open: boolean;
  onClose: () => void;
  onSuccess: (result: SelfUpdatedUser) => void;
}

const DARK_BODY = { bg: "#4C4C4C", color: "white" };

/** Replaces the user's face photo (and with it the descriptor face sign-in matches). */
export function ProfilePhotoDialog({ open, onClose, onSuccess }: ProfilePhotoDialogProps) {
  const { authUser } = useSessionContext();
  const update = useSelfUpdateUserPhoto();
  const [counting, setCounting] = useState(false);
  const [picture, setPicture] = useState<FaceCaptureResult>();
  const [errorOpen, setErrorOpen] = useState(false);
  const countdown = useCountdown(counting);
  const capturing = counting && countdown.remaining <= 0 && !picture;
  const { reset: resetRequest } = update;

  const backToReady = useCallback(() => {
    setCounting(false);
    setPicture(undefined);
    countdown.restart();
  }, [countdown]);

  useEffect(() => {
    if (open) return;
    resetRequest();
    setErrorOpen(false);
    setCounting(false);
    setPicture(undefined);
    countdown.restart();
    // Only a closing resets; `countdown` is a new object on every render.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open, resetRequest]);

  const onFaceDetected = useCallback((result: FaceCaptureResult) => setPicture((current) => current ?? result), []);

  const send = () => {
    if (!authUser?.user || !picture) return;
    // A snapshot that failed has no picture to send: a new descriptor without its photo is refused here.
    if (!picture.imageBase64 || !picture.descriptor?.length) {
      setErrorOpen(true);
      return;
    }
    update.mutate(
      { input: { photo: picture.imageBase64, photoDescriptor: picture.descriptor } },
      { onSuccess: (result) => (result ? onSuccess(result) : setErrorOpen(true)), onError: () => setErrorOpen(true) },
    );
  };

  const dark = counting && !picture;
  const state = update.isPending ? "sending" : picture ? "taken" : capturing ? "capturing" : counting ? "countdown" : "ready";

  return (
    <>
      <FullScreenDialog
        open={open && !errorOpen}
        withLogo
        noBackIcon
        noCloseIcon={dark || update.isPending}
        onClose={onClose}
        contentProps={dark ? DARK_BODY : undefined}
        noCloseButton={dark || update.isPending}
        noConfirmButton={dark || update.isPending}
        onConfirm={() => undefined}
      >
        <Flex direction="column" align="center" gap="6" h="full" minH="0" w="full" pb="6" data-testid="profile-photo-dialog" data-state={state}>
          {update.isPending ? (
            <Flex flex="1" align="center" justify="center">
              <Spinner size="xl" w="40" h="40" />
            </Flex>
          ) : (
            <>
              <Heading as="h1" fontWeight="normal" fontSize={{ base: "3xl", lg: "5xl", xl: "3xl" }}>
                {t(picture ? "auth:takePhotoSuccess" : "auth:takePhotoTitle")}
              </Heading>
              <Flex flex="1" minH="0" h="full" justify="center">
                {picture ? (
                  <FaceSnapshot image={picture.imageBase64} />
                ) : (
                  <FaceCamera type={FaceCameraMode.REGISTER} shouldDetectFace={capturing} onFaceDetected={onFaceDetected} />
                )}
              </Flex>
              {!counting ? <Text fontSize={{ base: "2xl", lg: "3xl", xl: "xl" }}>{t("auth:takePhotoInstructions")}</Text> : null}
              {counting && countdown.remaining > 0 ? <PhotoCountdown remaining={countdown.remaining} /> : null}
            </>
          )}
        </Flex>
        {!dark && !update.isPending ? (
          <CustomFooter>
            {picture ? (
              <>
                <OutlineButton onClick={backToReady} data-testid="photo-redo">
                  {t("action:redo", { label: t("label:photo") })}
                </OutlineButton>
                <ActionButton onClick={send} data-testid="photo-finish">
                  {t("action:finish")}
                </ActionButton>
              </>
            ) : (
              <>
                <OutlineButton onClick={onClose} data-testid="photo-back">
                  {t("action:back")}
                </OutlineButton>
                <ActionButton onClick={() => setCounting(true)} data-testid="photo-take">
                  {t("action:photograph")}
                </ActionButton>
              </>
            )}
          </CustomFooter>
        ) : null}
      </FullScreenDialog>
      <ErrorDialog
        open={open && errorOpen}
        title="userProfile:photoReplacementError"
        message="userProfile:photoReplacementError"
        confirmButtonLabel="redo"
        onConfirm={() => {
          setErrorOpen(false);
          backToReady();
        }}
        onClose={() => setErrorOpen(false)}
        onCloseFromIcon={() => setErrorOpen(false)}
      />
    </>
  );
}
