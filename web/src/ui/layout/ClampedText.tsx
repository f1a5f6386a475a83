import { Text, type TextProps } from "@chakra-ui/react";
import { useLayoutEffect, useRef, useState } from "react";

export interface ClampedTextProps extends TextProps {
  lineClamp?: number;
}

/** Text cut to a number of lines; when it overflows a tap shows it whole and another tap cuts it again. */
export function ClampedText({ lineClamp = 2, children, ...rest }: ClampedTextProps) {
  const ref = useRef<HTMLParagraphElement>(null);
  const [expanded, setExpanded] = useState(false);
  const [overflows, setOverflows] = useState(false);
  useLayoutEffect(() => {
    const element = ref.current;
    if (element && !expanded) setOverflows(element.scrollHeight > element.clientHeight + 1);
  }, [children, expanded, lineClamp]);
  return (
    <Text
      ref={ref}
      lineClamp={expanded ? undefined : lineClamp}
      cursor={overflows ? "pointer" : undefined}
      onClick={(event) => {
        if (!overflows) return;
        event.stopPropagation();
        setExpanded((value) => !value);
      }}
      {...rest}
    >
      {children}
    </Text>
  );
}
