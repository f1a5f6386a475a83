import { LottieAnimation, type LottieAnimationProps } from "./LottieAnimation";

/**
 * Addresses of the four animation files: build settings, by default the files that ship
 * with the page under "/animations/". "contrast" files are drawn for coloured backgrounds.
 */
const env = import.meta.env;
export const ANIMATION_FILES = {
  printing: env.VITE_PRINTING_ANIMATION_URL || "/animations/printing.lottie",
  qrRead: env.VITE_QR_READ_ANIMATION_URL || "/animations/qr-read.lottie",
  success: env.VITE_SUCCESS_ANIMATION_URL || "/animations/success.lottie",
  error: env.VITE_ERROR_ANIMATION_URL || "/animations/error.lottie",
  printingContrast: env.VITE_PRINTING_CONTRAST_ANIMATION_URL || "/animations/printing-contrast.lottie",
  qrReadContrast: env.VITE_QR_READ_CONTRAST_ANIMATION_URL || "/animations/qr-read-contrast.lottie",
} as const;

export type AnimationVariant = "default" | "contrast";

export interface AnimatedIconProps extends Omit<LottieAnimationProps, "src"> {
  variant?: AnimationVariant;
}

export function PrintingAnimation({ variant = "default", ...props }: AnimatedIconProps) {
  return <LottieAnimation src={variant === "contrast" ? ANIMATION_FILES.printingContrast : ANIMATION_FILES.printing} {...props} />;
}

export function QrReadAnimation({ variant = "default", ...props }: AnimatedIconProps) {
  return <LottieAnimation src={variant === "contrast" ? ANIMATION_FILES.qrReadContrast : ANIMATION_FILES.qrRead} {...props} />;
}

/** Drawn at the default width. */
export function SuccessAnimation({ variant: _variant, width: _width, ...props }: AnimatedIconProps) {
  return <LottieAnimation src={ANIMATION_FILES.success} {...props} />;
}

/** Drawn at the default width. */
export function ErrorAnimation({ variant: _variant, width: _width, ...props }: AnimatedIconProps) {
  return <LottieAnimation src={ANIMATION_FILES.error} {...props} />;
}
