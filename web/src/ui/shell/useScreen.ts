import { useEffect, useState } from "react";
import { isAndroidPlatform } from "../../app/native";
import { DeviceClass, deviceClassOf, PlatformClass, screenInfo, type ScreenInfo } from "./screenClass";

/** The window's size class and the platform, re-measured on every resize. Desktop and Windows before the first measurement. */
export function useScreen(): ScreenInfo {
  const [device, setDevice] = useState<DeviceClass>(DeviceClass.DESKTOP);
  const [platform, setPlatform] = useState<PlatformClass>(PlatformClass.WINDOWS);
  useEffect(() => {
    const measure = () => setDevice(deviceClassOf(window.innerWidth));
    measure();
    try {
      setPlatform(isAndroidPlatform() ? PlatformClass.ANDROID : PlatformClass.WINDOWS);
    } catch {
      setPlatform(PlatformClass.WINDOWS);
    }
    window.addEventListener("resize", measure);
    return () => window.removeEventListener("resize", measure);
  }, []);
  return screenInfo(device, platform);
}
