import { Button, SimpleGrid } from "@chakra-ui/react";
import { useEffect, useRef } from "react";

export interface CalendarChoice {
  value: number;
  caption: string;
  disabled?: boolean;
}

export interface CalendarChoiceGridProps {
  choices: CalendarChoice[];
  chosen: number;
  columns: number;
  onChoose: (value: number) => void;
  /** What the grid chooses, read by assistive technology. */
  label: string;
  "data-testid"?: string;
}

/**
 * The months or the years a calendar moves to, as finger-sized buttons laid over the whole
 * calendar; a long list (the years from 1900) scrolls and opens at the one chosen.
 */
export function CalendarChoiceGrid({ choices, chosen, columns, onChoose, label, "data-testid": testId }: CalendarChoiceGridProps) {
  const panel = useRef<HTMLDivElement>(null);
  const current = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    const [box, button] = [panel.current, current.current];
    // Scrolled within the panel only: scrolling into view would move the dialog around it too.
    if (box && button) box.scrollTop = button.offsetTop - (box.clientHeight - button.offsetHeight) / 2;
  }, []);
  return (
    <SimpleGrid
      ref={panel}
      role="listbox"
      aria-label={label}
      columns={columns}
      gap="2"
      p="2"
      position="absolute"
      inset="0"
      zIndex="2"
      bg="white"
      borderRadius="xl"
      overflowY="auto"
      alignContent="start"
      data-testid={testId}
    >
      {choices.map((choice) => (
        <Button
          key={choice.value}
          ref={choice.value === chosen ? current : undefined}
          role="option"
          aria-selected={choice.value === chosen}
          variant={choice.value === chosen ? "solid" : "outline"}
          h="14"
          fontSize="xl"
          textTransform="capitalize"
          disabled={choice.disabled}
          tabIndex={-1}
          onClick={() => onChoose(choice.value)}
        >
          {choice.caption}
        </Button>
      ))}
    </SimpleGrid>
  );
}
