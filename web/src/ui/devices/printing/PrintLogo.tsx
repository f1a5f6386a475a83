import { Image, type ImageProps } from "@chakra-ui/react";

export interface PrintLogoProps extends Omit<ImageProps, "src"> {
  variant?: "vertical" | "horizontal";
}

/**
 * The logo of printed labels and sheets. The shell serves the embedded assets under the
 * page's own origin, as a development server does, so both come from that origin.
 */
export function PrintLogo({ variant = "vertical", ...imageProps }: PrintLogoProps) {
  return <Image alt="Logo" src={`${window.location.origin}/img/logo-print-${variant}.png`} {...imageProps} />;
}
