import { Box } from "@chakra-ui/react";
import type { ReactNode } from "react";

const STYLE_ID = "kit-item-animated-border";

// A green bar runs round the card clockwise from its top-left corner, once every 3 s.
const STYLE = `
@keyframes kit-item-border-run {
  0% { background-position: 0 0, 0 0, 0 0, 0 0; }
  10% { background-position: 50% 0, 0 0, 0 0, 0 0; }
  20% { background-position: 100% 0, 0 0, 0 0, 0 0; }
  30% { background-position: 100% 0, 100% 0, 0 0, 0 0; }
  40% { background-position: 100% 0, 100% 50%, 0 0, 0 0; }
  50% { background-position: 100% 0, 100% 100%, 0 0, 0 0; }
  60% { background-position: 100% 0, 100% 100%, 100% 100%, 0 0; }
  70% { background-position: 100% 0, 100% 100%, 50% 100%, 0 0; }
  80% { background-position: 100% 0, 100% 100%, 0 100%, 0 100%; }
  90% { background-position: 100% 0, 100% 100%, 0 100%, 0 50%; }
  100% { background-position: 0 0, 100% 100%, 0 100%, 0 0; }
}
.kit-item-animated-border {
  padding: 3px;
  border-radius: 12px;
  background-repeat: no-repeat;
  background-image: linear-gradient(#68d391, #68d391), linear-gradient(#68d391, #68d391), linear-gradient(#68d391, #68d391), linear-gradient(#68d391, #68d391);
  background-size: 180px 6px, 6px 90px, 180px 6px, 6px 90px;
  animation: kit-item-border-run 3s linear infinite;
}
.kit-item-animated-border > * { background: white; border-radius: 9px; }
`;

/** Adds the border's style to the document once, the first time a check step opens. */
export function ensureAnimatedBorderStyle() {
  if (document.getElementById(STYLE_ID)) return;
  const style = document.createElement("style");
  style.id = STYLE_ID;
  style.textContent = STYLE;
  document.head.appendChild(style);
}

/** Wraps a card in the running green border while it is highlighted. */
export function AnimatedBorder({ animated, children }: { animated: boolean; children: ReactNode }) {
  return (
    <Box className={animated ? "kit-item-animated-border" : undefined} data-animated={animated} w="full">
      {children}
    </Box>
  );
}
