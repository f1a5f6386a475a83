/** Screen classes by window width: 0 mobile, 1 tablet, 2 desktop, 3 full. */
export const DeviceClass = { MOBILE: 0, TABLET: 1, DESKTOP: 2, FULL: 3 } as const;
export type DeviceClass = (typeof DeviceClass)[keyof typeof DeviceClass];

export const PlatformClass = { ANDROID: 0, WINDOWS: 1 } as const;
export type PlatformClass = (typeof PlatformClass)[keyof typeof PlatformClass];

export function deviceClassOf(width: number): DeviceClass {
  if (width < 768) return DeviceClass.MOBILE;
  if (width < 1024) return DeviceClass.TABLET;
  if (width < 1280) return DeviceClass.DESKTOP;
  return DeviceClass.FULL;
}

export interface ScreenInfo {
  device: DeviceClass;
  platform: PlatformClass;
  isMobile: boolean;
  isTablet: boolean;
  isDesktop: boolean;
  isFull: boolean;
  isWindows: boolean;
  isAndroid: boolean;
}

export function screenInfo(device: DeviceClass, platform: PlatformClass): ScreenInfo {
  return {
    device,
    platform,
    isMobile: device === DeviceClass.MOBILE,
    isTablet: device === DeviceClass.TABLET,
    isDesktop: device === DeviceClass.DESKTOP,
    isFull: device === DeviceClass.FULL,
    isWindows: platform === PlatformClass.WINDOWS,
    isAndroid: platform === PlatformClass.ANDROID,
  };
}
