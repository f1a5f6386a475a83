import { useCallback, useEffect, useRef, useState } from "react";
import type { UseFormReturn } from "react-hook-form";
import type { CameraCaptureHandle } from "../../../ui/devices/camera/CameraCapture";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import type { MedicalRecordFormValues, ObservationValue } from "../../../ui/patients/medicalRecordForm";
import { withSavedObservation } from "./observationList";

const COUNTDOWN_POLL_MS = 200;

type ObservationForm = UseFormReturn<MedicalRecordFormValues>;

/** The observation list of a medical-record form: add, edit, delete, and the camera of its photo. */
export function useObservations(form: ObservationForm, saveOnlyImage: boolean, onSaved?: () => void) {
  const [editingId, setEditingId] = useState<number>();
  const [isCameraOpen, setIsCameraOpen] = useState(false);
  const [isCameraReady, setIsCameraReady] = useState(false);
  const [isTimerActive, setIsTimerActive] = useState(false);
  const cameraRef = useRef<CameraCaptureHandle>(null);
  const all = (form.watch("observations") ?? []) as ObservationValue[];
  const observations = all.filter((observation) => observation.id !== editingId);
  const capturedPhoto = form.watch("currentObservationPhoto") || null;

  const setCurrent = useCallback(
    (text: string, photo: string | null) => {
      form.setValue("currentObservationText", text, DEFAULT_SET_VALUE_OPTIONS);
      form.setValue("currentObservationPhoto", photo, DEFAULT_SET_VALUE_OPTIONS);
    },
    [form],
  );

  const startEdit = (id: number) => {
    const entry = (form.getValues("observations") ?? []).find((observation) => observation.id === id);
    if (!entry) return;
    setEditingId(id);
    setCurrent(entry.text ?? "", entry.photo ?? null);
  };

  const saveObservation = useCallback(
    (text?: string) => {
      const list = form.getValues("observations") ?? [];
      const saved = withSavedObservation(list, editingId, text ?? form.getValues("currentObservationText") ?? "", form.getValues("currentObservationPhoto"));
      form.setValue("observations", saved, DEFAULT_SET_VALUE_OPTIONS);
      setEditingId(undefined);
      setCurrent("", null);
      onSaved?.();
    },
    [editingId, form, onSaved, setCurrent],
  );

  const deleteObservation = (id: number) => {
    form.setValue(
      "observations",
      (form.getValues("observations") ?? []).filter((observation) => observation.id !== id),
      DEFAULT_SET_VALUE_OPTIONS,
    );
    if (editingId === id) setEditingId(undefined);
    form.setValue("currentObservationPhoto", null, DEFAULT_SET_VALUE_OPTIONS);
  };

  const openCamera = () => setIsCameraOpen(true);
  const closeCamera = () => setIsCameraOpen(false);
  const handleLoadCamera = () => setIsCameraReady(true);
  const restartCamera = () => {
    setIsCameraReady(false);
    setIsTimerActive(false);
  };

  // The capture countdown lives inside the camera view; the buttons follow it at a glance.
  useEffect(() => {
    if (!isCameraOpen) return;
    const timer = setInterval(() => setIsTimerActive(!!cameraRef.current?.isTimerActive), COUNTDOWN_POLL_MS);
    return () => clearInterval(timer);
  }, [isCameraOpen]);

  const handleCapture = (photo: string) => {
    form.setValue("currentObservationPhoto", photo, DEFAULT_SET_VALUE_OPTIONS);
    // A photo-only observation is saved at once, with no text.
    if (saveOnlyImage) saveObservation("");
    else restartCamera();
    closeCamera();
  };

  const setCapturedPhoto = (photo: string | null) => form.setValue("currentObservationPhoto", photo, DEFAULT_SET_VALUE_OPTIONS);

  return {
    observations,
    editingId,
    capturedPhoto,
    isCameraOpen,
    isCameraReady,
    isTimerActive,
    cameraRef,
    startEdit,
    saveObservation,
    deleteObservation,
    openCamera,
    restartCamera,
    closeCamera,
    handleLoadCamera,
    handleCapture,
    setCapturedPhoto,
  };
}
