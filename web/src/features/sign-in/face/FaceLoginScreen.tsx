import { Flex, Text } from "@chakra-ui/react";
import { useCallback, useEffect, useReducer, useRef } from "react";
import { TOTEM_PROFILE_CODE } from "../../../app/config/loadTimeSwitches";
import { t } from "../../../app/i18n/t";
import { useSessionContext } from "../../../app/session/sessionContext";
import { useFacialLogin } from "../../../api/users/hooks";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { enterSignedIn, requireSignedInUser } from "../login/signInLanding";
import { FaceCamera } from "./FaceCamera";
import { FACE_LOGIN_PAUSE_MS, INITIAL_ATTEMPTS, nextAttempts, shouldDetect } from "./faceLoginAttempts";
import { FaceCameraMode } from "./faceRules";
import type { FaceCaptureResult } from "./useFaceCapture";

/** Face sign-in: every accepted picture's descriptor is sent, one request at a time. */
export function FaceLoginScreen() {
  const { authUser: sessionUser, setAuthUser } = useSessionContext();
  const { navigate } = useAppNavigation();
  const facialLogin = useFacialLogin();
  const [attempts, dispatch] = useReducer(nextAttempts, INITIAL_ATTEMPTS);
  const live = useRef(true);
  const pending = useRef(false);
  // Once a face has signed in, the frames the camera still delivers until the landing page comes are
  // not sent: neither by this screen nor by one mounted anew under the signed-in session.
  const signedIn = useRef(false);
  const pauseTimer = useRef<ReturnType<typeof setTimeout>>(undefined);

  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
      clearTimeout(pauseTimer.current);
    };
  }, []);

  const detecting = shouldDetect(attempts, facialLogin.isPending);
  const canSend = useRef(detecting);
  canSend.current = detecting && sessionUser === undefined;

  const onFaceDetected = useCallback(
    ({ descriptor }: FaceCaptureResult) => {
      if (!canSend.current || pending.current || signedIn.current) return;
      pending.current = true;
      // The descriptor alone identifies the face: no photo leaves the kiosk here.
      facialLogin
        .mutateAsync({ input: { photoDescriptor: descriptor ?? [], profile: TOTEM_PROFILE_CODE } })
        .then((authUser) => {
          const user = requireSignedInUser(authUser);
          signedIn.current = true;
          if (live.current) enterSignedIn(user, setAuthUser);
        })
        .catch(() => {
          if (!live.current) return;
          dispatch("failed");
          pauseTimer.current = setTimeout(() => dispatch("pauseEnded"), FACE_LOGIN_PAUSE_MS);
        })
        .finally(() => {
          pending.current = false;
        });
    },
    [facialLogin, setAuthUser],
  );

  return (
    <>
      <FullScreenDialog open withLogo noCloseIcon noBackIcon noConfirmButton closeButtonLabel="action:leave" onClose={() => navigate("/login")}>
        <Flex direction="column" align="center" gap="6" h="full" minH="0" w="full" pb="6" data-testid="face-login-screen" data-attempts={attempts.attempts}>
          <Text fontSize={{ base: "3xl", lg: "5xl", xl: "3xl" }}>{t("auth:facialRecognition")}</Text>
          <Flex flex="1" minH="0" h="full" justify="center">
            <FaceCamera type={FaceCameraMode.LOGIN} shouldDetectFace={detecting} onFaceDetected={onFaceDetected} />
          </Flex>
        </Flex>
      </FullScreenDialog>
      <ErrorDialog
        open={attempts.redoOpen}
        noCloseIcon
        noCloseButton
        message="auth:redoFacialLogin"
        confirmButtonLabel="tryAgain"
        onConfirm={() => dispatch("redoConfirmed")}
        data-testid="redo-face-login"
      />
    </>
  );
}
