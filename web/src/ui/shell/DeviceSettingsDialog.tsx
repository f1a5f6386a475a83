import { useEffect, useRef, useState } from "react";
import { DeviceSettingsForm } from "./DeviceSettingsForm";
import { loadDeviceSettings, type LoadedDeviceSettings } from "./deviceSettings";

export interface DeviceSettingsDialogProps {
  open: boolean;
  onClose: () => void;
}

/**
 * The device settings: loaded once, on the first opening; every opening and closing
 * re-creates the form from those starting values.
 */
export function DeviceSettingsDialog({ open, onClose }: DeviceSettingsDialogProps) {
  const [startValues, setStartValues] = useState<LoadedDeviceSettings>();
  const [generation, setGeneration] = useState(0);
  const loading = useRef(false);

  useEffect(() => {
    if (!open || startValues || loading.current) return;
    loading.current = true;
    void loadDeviceSettings().then(setStartValues);
  }, [open, startValues]);

  useEffect(() => setGeneration((value) => value + 1), [open]);

  if (!startValues || !open) return null;
  return <DeviceSettingsForm key={generation} open={open} onClose={onClose} startValues={startValues} />;
}
