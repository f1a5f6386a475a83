import { Box, Flex } from "@chakra-ui/react";
import { ChevronDown, CircleCheck } from "lucide-react";
import { useEffect, useState, type ReactNode } from "react";

const PHASE_MS = 500;
const BLINK_MS = 300;
const PHASE_COLOURS = ["yellow.400", "green.100"];

/**
 * Draws the eye to the kit a read item goes into: a blinking outline and a bouncing arrow for a
 * second, then a check for half a second, then nothing.
 */
export function ReadHighlight({ animate, children }: { animate: boolean; children: ReactNode }) {
  const [phase, setPhase] = useState(0);
  const [blinkOn, setBlinkOn] = useState(true);

  useEffect(() => {
    if (!animate) return setPhase(0);
    setPhase(1);
    const timers = [2, 3, 4].map((next) => setTimeout(() => setPhase(next), (next - 1) * PHASE_MS));
    const blink = setInterval(() => setBlinkOn((on) => !on), BLINK_MS);
    return () => {
      timers.forEach(clearTimeout);
      clearInterval(blink);
    };
  }, [animate]);

  const blinking = phase === 1 || phase === 2;
  const colour = blinking && blinkOn ? PHASE_COLOURS[phase - 1] : "transparent";
  return (
    <Box
      position="relative"
      outline={blinking ? `10px solid` : undefined}
      outlineColor={colour}
      borderRadius="xl"
      data-testid="read-highlight"
      data-phase={phase}
    >
      {blinking ? (
        <Flex position="absolute" top="-16" insetX="0" justify="center" color={colour} transform={`translateY(${blinkOn ? 0 : 60}px)`} zIndex="1">
          <ChevronDown size={64} />
        </Flex>
      ) : null}
      {phase === 3 ? (
        <Flex position="absolute" top="2" right="2" bg="green.600" color="white" borderRadius="full" p="1" zIndex="1" data-testid="read-highlight-check">
          <CircleCheck size={32} />
        </Flex>
      ) : null}
      {children}
    </Box>
  );
}
