import { useEffect, useState } from "react";
import { isAndroidPlatform } from "../../app/native";
import { DeviceClass, deviceClassOf, PlatformClass, screenInfo, type ScreenInfo } from "./screenClass";

// Measured on the first render, not after it: a first frame drawn for a desktop window moved the
// screen's cards under a tap once the full-width layout replaced it. Desktop without a window.
const measureDevice = (): DeviceClass => (typeof window === "undefined" ? DeviceClass.DESKTOP : deviceClassOf(window.innerWidth));

function measurePlatform(): PlatformClass {
  try {
    return isAndroidPlatform() ? PlatformClass.ANDROID : PlatformClass.WINDOWS;
  } catch {
    return PlatformClass.WINDOWS;
  }
}

/** The window's size class and the platform, re-measured on every resize. */
export function useScreen(): ScreenInfo {
  const [device, setDevice] = useState(measureDevice);
  const [platform] = useState(measurePlatform);
  useEffect(() => {
    const measure = () => setDevice(measureDevice());
    measure();
    window.addEventListener("resize", measure);
    return () => window.removeEventListener("resize", measure);
  }, []);
  return screenInfo(device, platform);
}
