import { useCallback, useEffect, useMemo, useState } from "react";
import { saveTotemConfig } from "../../../app/config/totemConfigStore";
import { useSessionContext } from "../../../app/session/sessionContext";
import { useFormContext } from "../../../ui/form/formContext";
import { useCameraDevices } from "../../../ui/devices/camera/useCameraDevices";
import { cameraIdsFor, totemTypeOf } from "./totemTypes";

/** The configuration form's camera state; saving stores only the two camera ids in the local copy. */
export function useConfigurationForm(onSaved: () => void) {
  const { totemConfig } = useSessionContext();
  const { form } = useFormContext();
  const { cameraDevices, invertCameraDevices } = useCameraDevices();
  const currentTotemType = useMemo(() => totemTypeOf(totemConfig?.totemType), [totemConfig?.totemType]);
  const [selectedTotemType, setCurrentTotemType] = useState(currentTotemType);
  const [camerasQty, setCamerasQty] = useState(currentTotemType?.camerasQty ?? 1);
  const cameraLogin = form.watch("cameraLogin") as string | undefined;
  const cameraSensor = form.watch("cameraSensor") as string | undefined;

  const setFormCameraValues = useCallback(() => {
    const ids = cameraIdsFor(
      cameraDevices.map((device) => device.deviceId),
      camerasQty,
    );
    form.setValue("cameraLogin", ids.cameraLogin);
    form.setValue("cameraSensor", ids.cameraSensor);
  }, [cameraDevices, camerasQty, form]);

  // The device order decides the ids as soon as the screen opens.
  useEffect(() => setFormCameraValues(), [setFormCameraValues]);

  const handleSubmit = useCallback(() => {
    const values = form.getValues();
    saveTotemConfig({ cameraLogin: values.cameraLogin as string, cameraSensor: values.cameraSensor as string });
    onSaved();
  }, [form, onSaved]);

  return {
    camerasQty,
    cameraLogin,
    cameraSensor,
    currentTotemType,
    selectedTotemType,
    cameraDevices,
    isConfigUpdated: form.formState.isDirty,
    setCamerasQty,
    setCurrentTotemType,
    handleSubmit,
    setFormCameraValues,
    invertCameraDevices,
  };
}
