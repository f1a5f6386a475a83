import { Box, type BoxProps } from "@chakra-ui/react";
import { keyframes } from "@emotion/react";

const pulse = (scale: number) => keyframes`
  0%, 100% { opacity: 0.7; transform: scale(1); }
  50% { opacity: 1; transform: scale(${scale}); }
`;

const sweep = keyframes`
  0% { top: -2px; opacity: 0; }
  10% { opacity: 0.7; }
  50% { top: calc(100% - 2px); opacity: 0.7; }
  100% { top: calc(100% - 2px); opacity: 0; }
`;

export interface ScanFrameProps extends BoxProps {
  cornerSize?: number;
  cornerScale?: number;
  rounded?: BoxProps["rounded"];
  animated?: boolean;
}

const CORNERS = [
  { top: "6px", left: "6px", borderTopWidth: "3px", borderLeftWidth: "3px", transformOrigin: "top left" },
  { top: "6px", right: "6px", borderTopWidth: "3px", borderRightWidth: "3px", transformOrigin: "top right" },
  { bottom: "6px", left: "6px", borderBottomWidth: "3px", borderLeftWidth: "3px", transformOrigin: "bottom left" },
  { bottom: "6px", right: "6px", borderBottomWidth: "3px", borderRightWidth: "3px", transformOrigin: "bottom right" },
];

/** A scanning overlay in the current text colour: four pulsing corner marks and a sweeping line. */
export function ScanFrame({ cornerSize = 10, cornerScale = 1.2, rounded = "xl", animated = true, ...rest }: ScanFrameProps) {
  return (
    <Box position="absolute" overflow="hidden" pointerEvents="none" rounded={rounded} data-testid="scan-frame" {...rest}>
      {CORNERS.map((corner, index) => (
        <Box
          key={index}
          position="absolute"
          w={`${cornerSize}px`}
          h={`${cornerSize}px`}
          borderColor="currentColor"
          borderStyle="solid"
          borderWidth="0"
          rounded={rounded}
          css={animated ? { animation: `${pulse(cornerScale)} 1.8s ease-in-out infinite` } : undefined}
          {...corner}
        />
      ))}
      <Box
        position="absolute"
        left="6px"
        right="6px"
        h="2px"
        bgImage="linear-gradient(to right, transparent, currentColor, transparent)"
        mixBlendMode="screen"
        css={{ animation: `${sweep} 2.4s linear infinite` }}
      />
    </Box>
  );
}
