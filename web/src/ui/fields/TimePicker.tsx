import { Flex, IconButton, Text, VStack } from "@chakra-ui/react";
import { ChevronDown, ChevronUp } from "lucide-react";
import { useState } from "react";

export interface HourMinute {
  hours: number;
  minutes: number;
}

/** One step up or down, wrapping within 0 to `size` - 1. */
export function wrapStep(value: number, step: number, size: number): number {
  return (((value + step) % size) + size) % size;
}

export interface TimePickerProps {
  initialTime?: HourMinute;
  onChange: (time: HourMinute) => void;
}

function Column({ label, value, onStep }: { label: string; value: number; onStep: (step: number) => void }) {
  return (
    <VStack gap="2">
      <IconButton aria-label={`${label} +`} variant="ghost" size="2xl" tabIndex={-1} onClick={() => onStep(1)}>
        <ChevronUp style={{ width: "3rem", height: "3rem" }} />
      </IconButton>
      <Text fontSize={{ base: "7xl", xl: "6xl" }} fontVariantNumeric="tabular-nums" data-testid={`time-picker-${label}`}>
        {String(value).padStart(2, "0")}
      </Text>
      <IconButton aria-label={`${label} -`} variant="ghost" size="2xl" tabIndex={-1} onClick={() => onStep(-1)}>
        <ChevronDown style={{ width: "3rem", height: "3rem" }} />
      </IconButton>
    </VStack>
  );
}

/** Hour and minute steppers; every press reports both values. */
export function TimePicker({ initialTime, onChange }: TimePickerProps) {
  const [time, setTime] = useState<HourMinute>(() => {
    if (initialTime) return initialTime;
    const now = new Date();
    return { hours: now.getHours(), minutes: now.getMinutes() };
  });
  const step = (part: keyof HourMinute, by: number) => {
    const next = { ...time, [part]: wrapStep(time[part], by, part === "hours" ? 24 : 60) };
    setTime(next);
    onChange(next);
  };
  return (
    <Flex gap="10" justify="center" align="center">
      <Column label="hours" value={time.hours} onStep={(by) => step("hours", by)} />
      <Text fontSize="6xl">:</Text>
      <Column label="minutes" value={time.minutes} onStep={(by) => step("minutes", by)} />
    </Flex>
  );
}
