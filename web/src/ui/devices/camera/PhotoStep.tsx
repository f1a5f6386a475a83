import { Flex } from "@chakra-ui/react";
import { Camera } from "lucide-react";
import { useCallback, useEffect, useRef, useState } from "react";
import { t } from "../../../app/i18n/t";
import { ActionButton } from "../../buttons/ActionButton";
import { useFormContext } from "../../form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../form/setValueOptions";
import { TitleBlock } from "../../titles/TitleBlock";
import { useStepperContext } from "../../wizard/stepperContext";
import { CameraCapture, type CameraCaptureHandle } from "./CameraCapture";
import { ImageCard } from "./ImageCard";
import { MAX_PHOTOS } from "./photoRules";

export interface PhotoStepProps {
  isMultiPhotos?: boolean;
  fieldName?: string;
  isStepOptional?: boolean;
  defaultPhoto?: string;
  onBack?: () => void;
  onConfirm?: () => void;
  entityTranslationKey?: string;
  multiPhotoEmptyMessageKey?: string;
  showSwitchCameraButton?: boolean;
}

const COUNTDOWN_POLL_MS = 200;

/** A wizard step that takes one photo into its form field, or a list of up to three. */
export function PhotoStep({
  isMultiPhotos = false,
  fieldName,
  isStepOptional = false,
  defaultPhoto,
  onBack,
  onConfirm,
  entityTranslationKey = "",
  multiPhotoEmptyMessageKey = "register:photo:take",
  showSwitchCameraButton = false,
}: PhotoStepProps) {
  const field = fieldName ?? (isMultiPhotos ? "photos" : "photo");
  const { form } = useFormContext();
  const stepper = useStepperContext();
  const {
    setPrevLabel,
    setNextLabel,
    setHandlePrevAction,
    setHandleNextAction,
    setIsPrevButtonDisabled,
    setIsNextButtonDisabled,
    setAdditionalFooterButton,
    goToNextStep,
    goToPrevStep,
  } = stepper;
  const camera = useRef<CameraCaptureHandle>(null);
  const previousPhoto = useRef<string>(undefined);
  const [cameraKey, setCameraKey] = useState(0);
  const [cameraStarted, setCameraStarted] = useState(false);
  const [counting, setCounting] = useState(false);
  const value = form.watch(field) as unknown;
  const photos = Array.isArray(value) ? (value as string[]) : [];
  const photo = typeof value === "string" && value !== "" ? value : undefined;
  const entity = entityTranslationKey ? t(entityTranslationKey) : "";

  useEffect(() => {
    if (defaultPhoto) form.setValue(field, defaultPhoto, DEFAULT_SET_VALUE_OPTIONS);
    // A default photo is taken over once, when the step opens.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [defaultPhoto]);

  // The camera's countdown lives inside it; the footer follows it at a glance.
  useEffect(() => {
    const timer = setInterval(() => setCounting(!!camera.current?.isTimerActive), COUNTDOWN_POLL_MS);
    return () => clearInterval(timer);
  }, []);

  const restartCamera = useCallback(() => {
    setCameraStarted(false);
    setCameraKey((key) => key + 1);
  }, []);

  const handleFinishCrop = useCallback(
    (image: string) => {
      if (isMultiPhotos) {
        const current = form.getValues(field);
        form.setValue(field, [...(Array.isArray(current) ? current : []), image].slice(0, MAX_PHOTOS), DEFAULT_SET_VALUE_OPTIONS);
        restartCamera();
      } else {
        form.setValue(field, image, DEFAULT_SET_VALUE_OPTIONS);
      }
    },
    [field, form, isMultiPhotos, restartCamera],
  );

  const removePhoto = (index: number) => {
    form.setValue(
      field,
      photos.filter((_, position) => position !== index),
      DEFAULT_SET_VALUE_OPTIONS,
    );
    restartCamera();
  };

  const taken = isMultiPhotos ? photos.length > 0 : !!photo;
  const capture = () => camera.current?.handleCapture();
  const next = onConfirm ?? goToNextStep;

  useEffect(() => {
    const photographButton = (disabled: boolean) => (
      <ActionButton variant="solid" disabled={disabled} onClick={capture} data-testid="photo-step-photograph">
        {t("action:photograph")}
      </ActionButton>
    );
    setAdditionalFooterButton(undefined);
    if (isMultiPhotos && taken) {
      setPrevLabel("back");
      setIsPrevButtonDisabled(true);
      setHandlePrevAction(undefined);
      setNextLabel("next");
      setIsNextButtonDisabled(false);
      setHandleNextAction(next);
      setAdditionalFooterButton(photographButton(!cameraStarted || counting || photos.length >= MAX_PHOTOS));
    } else if (taken) {
      setPrevLabel("redo");
      setIsPrevButtonDisabled(false);
      setHandlePrevAction(() => {
        previousPhoto.current = photo;
        form.setValue(field, undefined, DEFAULT_SET_VALUE_OPTIONS);
        restartCamera();
      });
      setNextLabel("next");
      setIsNextButtonDisabled(false);
      setHandleNextAction(next);
    } else if (isStepOptional) {
      setPrevLabel("back");
      setIsPrevButtonDisabled(false);
      setHandlePrevAction(goToPrevStep);
      setNextLabel("next");
      setIsNextButtonDisabled(false);
      setHandleNextAction(goToNextStep);
      setAdditionalFooterButton(photographButton(!cameraStarted || counting));
    } else {
      setPrevLabel("back");
      setIsPrevButtonDisabled(isMultiPhotos ? !Array.isArray(value) : !photo && !previousPhoto.current);
      setHandlePrevAction(() => {
        if (!isMultiPhotos && !form.getValues(field) && previousPhoto.current) {
          form.setValue(field, previousPhoto.current, DEFAULT_SET_VALUE_OPTIONS);
        }
        (onBack ?? goToPrevStep)();
      });
      setNextLabel("photograph");
      setIsNextButtonDisabled(!cameraStarted || counting);
      setHandleNextAction(capture);
    }
    // The footer follows what the step holds and the camera's state.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [isMultiPhotos, isStepOptional, taken, photo, photos.length, cameraStarted, counting, value]);

  useEffect(() => () => setAdditionalFooterButton(undefined), [setAdditionalFooterButton]);

  const message = isMultiPhotos
    ? taken
      ? t("register:photo:takeMorePhotos")
      : t(multiPhotoEmptyMessageKey, { entity })
    : taken
      ? t("register:photo:check", { entity })
      : t("register:photo:take", { entity });

  return (
    <Flex direction="column" align="center" gap="8" w="full" h="full" data-testid="photo-step">
      <TitleBlock title={t("register:photo:title", { entity })} icon={Camera}>
        {message}
      </TitleBlock>
      <CameraCapture
        key={cameraKey}
        ref={camera}
        fitsRoom
        // Under the camera the photos taken scroll; the camera keeps a room of its own.
        minH={isMultiPhotos && photos.length > 0 ? "18rem" : "0"}
        initialImage={isMultiPhotos ? undefined : photo}
        showSwitchCameraButton={showSwitchCameraButton}
        onLoadCamera={() => setCameraStarted(true)}
        onFinishCrop={handleFinishCrop}
      />
      {isMultiPhotos && photos.length > 0 ? (
        <Flex gap="6" wrap="wrap" justify="center" pt="4" data-testid="photo-step-list">
          {photos.map((image, index) => (
            <ImageCard
              key={`${index}-${image.length}`}
              image={image}
              aspectRatio={1}
              previewItems={{ photo: image }}
              index={index}
              onDelete={() => removePhoto(index)}
            />
          ))}
        </Flex>
      ) : null}
    </Flex>
  );
}
