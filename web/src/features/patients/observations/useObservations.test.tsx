import { act } from "react";
import { createRoot } from "react-dom/client";
import { useForm } from "react-hook-form";
import { describe, expect, it, vi } from "vitest";
import { medicalRecordDefaults, type MedicalRecordFormValues, type ObservationValue } from "../../../ui/patients/medicalRecordForm";
import { useObservations } from "./useObservations";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const LOADED: ObservationValue[] = [
  { id: 1, text: "carregada", photo: "uploads/1.png" },
  { id: 2, text: "outra", photo: null },
];

/** Mounts the hook over a medical-record form; `current()` gives the latest hook and form. */
function mount(saveOnlyImage = false, onSaved = vi.fn()) {
  let latest: { editor: ReturnType<typeof useObservations>; values: () => MedicalRecordFormValues } | undefined;
  function Probe() {
    const form = useForm<MedicalRecordFormValues>({ defaultValues: medicalRecordDefaults(LOADED) });
    latest = { editor: useObservations(form, saveOnlyImage, onSaved), values: () => form.getValues() };
    return null;
  }
  const root = createRoot(document.createElement("div"));
  act(() => root.render(<Probe />));
  return { current: () => latest!, onSaved, unmount: () => act(() => root.unmount()) };
}

describe("useObservations", () => {
  it("an edited observation leaves the list, comes back under its id marked new, and a loaded one thus becomes new", () => {
    const probe = mount();
    act(() => probe.current().editor.startEdit(1));
    expect(probe.current().editor.observations.map((o) => o.id)).toEqual([2]);
    expect(probe.current().values()).toMatchObject({ currentObservationText: "carregada", currentObservationPhoto: "uploads/1.png" });
    act(() => probe.current().editor.saveObservation(" revista "));
    expect(probe.current().values().observations[0]).toEqual({ id: 1, text: "revista", photo: "uploads/1.png", isNew: true });
    expect(probe.current().editor.editingId).toBeUndefined();
    expect(probe.current().values()).toMatchObject({ currentObservationText: "", currentObservationPhoto: null });
    expect(probe.onSaved).toHaveBeenCalledTimes(1);
    probe.unmount();
  });

  it("deleting the observation being edited ends the edit and drops the current photo", () => {
    const probe = mount();
    act(() => probe.current().editor.startEdit(1));
    act(() => probe.current().editor.deleteObservation(1));
    expect(probe.current().editor.editingId).toBeUndefined();
    expect(
      probe
        .current()
        .values()
        .observations.map((o) => o.id),
    ).toEqual([2]);
    expect(probe.current().values().currentObservationPhoto).toBeNull();
    probe.unmount();
  });

  it("in photo-only mode a capture saves an observation of that photo with an empty text and closes the camera", () => {
    const probe = mount(true);
    act(() => probe.current().editor.openCamera());
    act(() => probe.current().editor.handleCapture("data:image/png;base64,AA"));
    const added = probe.current().values().observations.at(-1);
    expect(added).toMatchObject({ text: "", photo: "data:image/png;base64,AA", isNew: true });
    expect(probe.current().editor.isCameraOpen).toBe(false);
    expect(probe.onSaved).toHaveBeenCalledTimes(1);
    probe.unmount();
  });

  it("outside photo-only mode a capture only becomes the current photo", () => {
    const probe = mount(false);
    act(() => probe.current().editor.handleCapture("data:image/png;base64,AA"));
    expect(probe.current().values().observations).toHaveLength(2);
    expect(probe.current().editor.capturedPhoto).toBe("data:image/png;base64,AA");
    probe.unmount();
  });
});
