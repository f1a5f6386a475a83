import { Box, Flex, type FlexProps } from "@chakra-ui/react";
import { keyframes } from "@emotion/react";

export type ArrowDirection = "down" | "up" | "left" | "right";
export type ArrowColor = "yellow" | "red" | "green";

const ROTATION: Record<ArrowDirection, string> = { down: "0deg", up: "180deg", right: "-90deg", left: "90deg" };
const COLOUR: Record<ArrowColor, string> = { green: "green.500", red: "red.500", yellow: "yellow.300" };

// Each chevron fades in and slides along its own turned axes.
const arrow = keyframes`
  0% { opacity: 0; transform: rotate(45deg) translate(-20px, -20px); }
  50% { opacity: 1; }
  100% { opacity: 0; transform: rotate(45deg) translate(20px, 20px); }
`;

export interface ScaleArrowsProps extends FlexProps {
  direction?: ArrowDirection;
  color?: ArrowColor;
}

/** Three animated chevrons centred on their anchor point. */
export function ScaleArrows({ direction = "down", color = "yellow", ...rest }: ScaleArrowsProps) {
  const shift = direction === "up" ? " translateY(var(--chakra-spacing-8))" : "";
  return (
    <Flex
      direction="column"
      align="center"
      position="absolute"
      transform={`translate(-50%, -50%) rotate(${ROTATION[direction]})${shift}`}
      data-testid="scale-arrows"
      data-direction={direction}
      data-color={color}
      {...rest}
    >
      {[0, -0.2, -0.4].map((delay) => (
        <Box
          key={delay}
          w="16"
          h="16"
          borderRightWidth="8px"
          borderBottomWidth="8px"
          borderStyle="solid"
          borderColor={COLOUR[color]}
          borderRadius="md"
          transform="rotate(45deg)"
          css={{ animation: `${arrow} 2s infinite`, animationDelay: `${delay}s` }}
        />
      ))}
    </Flex>
  );
}
