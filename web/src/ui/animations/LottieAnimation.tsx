import { Box, type BoxProps } from "@chakra-ui/react";
import { useEffect, useRef } from "react";
import { loadPlayer } from "./player";

type Responsive = number | string | Record<string, number | string>;

export interface LottieAnimationProps extends Omit<BoxProps, "width"> {
  /** Width in pixels (a number or responsive values). */
  width?: Responsive;
  src: string;
}

const DEFAULT_WIDTH = { base: 120, lg: 220, xl: 120 };

function toPixels(width: Responsive): Responsive {
  if (typeof width === "number") return `${width}px`;
  if (typeof width === "string") return width;
  return Object.fromEntries(Object.entries(width).map(([key, value]) => [key, typeof value === "number" ? `${value}px` : value]));
}

/**
 * A square that plays one dotLottie file, starting by itself and looping. A file that
 * cannot be loaded leaves the square empty; nothing is reported.
 */
export function LottieAnimation({ width = DEFAULT_WIDTH, src, ...rest }: LottieAnimationProps) {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  useEffect(() => {
    const canvas = canvasRef.current;
    if (!canvas) return;
    let disposed = false;
    let destroy: (() => void) | undefined;
    loadPlayer()
      .then((DotLottie) => {
        if (disposed) return;
        const player = new DotLottie({ canvas, src, autoplay: true, loop: true });
        destroy = () => player.destroy();
      })
      .catch(() => undefined);
    return () => {
      disposed = true;
      destroy?.();
    };
  }, [src]);
  return (
    <Box w={toPixels(width)} aspectRatio="1" flexShrink={0} data-animation={src} {...rest}>
      <canvas ref={canvasRef} style={{ width: "100%", height: "100%" }} />
    </Box>
  );
}
