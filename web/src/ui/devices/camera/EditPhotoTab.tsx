import { Flex } from "@chakra-ui/react";
import { Camera } from "lucide-react";
import { useEffect, useRef, useState, type ReactNode } from "react";
import { t } from "../../../app/i18n/t";
import { CameraCapture, type CameraCaptureHandle } from "./CameraCapture";
import { useFormContext } from "../../form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../form/setValueOptions";
import { imageUrl } from "../../helpers/images";
import { useAppNavigation } from "../../navigation/useAppNavigation";
import { useTabsContext } from "../../tabs/tabsContext";
import { TitleBlock } from "../../titles/TitleBlock";

/** The entity named in the edit texts. */
export const EditEntityType = { ITEM: "Item", EQUIPMENT: "Equipment", KIT: "Kit" } as const;
export type EditEntityType = (typeof EditEntityType)[keyof typeof EditEntityType];

export interface EditPhotoTabProps {
  entity: EditEntityType;
  fieldName?: string;
  /** False blocks saving a new photo (the kit's minimum of items). */
  canSave?: boolean;
  /** Shown above the footer. */
  footerLabel?: ReactNode;
}

type PhotoState = "new" | "shown" | "none";

/** The photo tab of an edit screen: the stored photo, replaced by a new one from the camera and saved with the form. */
export function EditPhotoTab({ entity, fieldName = "photo", canSave = true, footerLabel }: EditPhotoTabProps) {
  const { form } = useFormContext();
  const { goToHome } = useAppNavigation();
  const { setPrevLabel, setNextLabel, setHandlePrevAction, setHandleNextAction, setIsNextButtonDisabled, setFooterLabel } = useTabsContext();
  const camera = useRef<CameraCaptureHandle>(null);
  const [cameraKey, setCameraKey] = useState(0);
  const [cameraReady, setCameraReady] = useState(false);
  const [taken, setTaken] = useState(false);
  const [shown, setShown] = useState<string | undefined>(() => {
    const initial = form.formState.defaultValues?.[fieldName] as string | undefined;
    const stored = form.getValues("originalPhoto") as string | null | undefined;
    return initial || (stored ? imageUrl(stored) : undefined);
  });
  const state: PhotoState = taken ? "new" : shown ? "shown" : "none";
  const entityText = t(`entity:${entity.toLowerCase()}`);

  const restartCamera = () => {
    setShown(undefined);
    setCameraReady(false);
    setCameraKey((key) => key + 1);
  };

  useEffect(() => {
    setIsNextButtonDisabled(false);
    if (state === "new") {
      setPrevLabel(t("action:redo", { label: "photo" }));
      setHandlePrevAction(() => {
        form.setValue(fieldName, undefined, DEFAULT_SET_VALUE_OPTIONS);
        setTaken(false);
        restartCamera();
      });
      setNextLabel("save");
      setHandleNextAction(undefined);
      setIsNextButtonDisabled(!canSave);
    } else {
      setPrevLabel("leave");
      setHandlePrevAction(goToHome);
      if (state === "shown") {
        setNextLabel("takeNewPhoto");
        setHandleNextAction(restartCamera);
      } else {
        setNextLabel("photograph");
        setHandleNextAction(() => camera.current?.handleCapture());
        setIsNextButtonDisabled(!cameraReady);
      }
    }
    // The footer follows the tab's state.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [state, cameraReady, canSave]);

  // Set, never cleared on unmount: the details tab's footer does the same.
  useEffect(() => setFooterLabel(footerLabel), [footerLabel, setFooterLabel]);

  return (
    <Flex direction="column" align="center" gap="8" w="full" data-testid="edit-photo-tab" data-state={state}>
      <TitleBlock title={t("register:photo:title", { entity: entityText })} icon={Camera}>
        {t(state === "new" ? "register:photo:check" : state === "shown" ? "register:photo:modify" : "register:photo:instruction", { entity: entityText })}
      </TitleBlock>
      <CameraCapture
        key={cameraKey}
        ref={camera}
        initialImage={shown}
        showSwitchCameraButton
        onLoadCamera={() => setCameraReady(true)}
        onFinishCrop={(image) => {
          form.setValue(fieldName, image, DEFAULT_SET_VALUE_OPTIONS);
          setShown(image);
          setTaken(true);
        }}
      />
    </Flex>
  );
}
