import { Chart, useChart } from "@chakra-ui/charts";
import { Box, Button, ColorSwatch, Flex, Text } from "@chakra-ui/react";
import { useEffect, useRef, useState } from "react";
import { Bar, BarChart, CartesianGrid, Tooltip, XAxis, YAxis } from "recharts";
import { t } from "../../../app/i18n/t";
import type { ChartRow } from "./DashboardConverter";

type SeriesName = "success" | "failure";

const SERIES: { name: SeriesName; label: string; color: string; swatch: string }[] = [
  { name: "success", label: "dashboard:inspectionsWithSuccess", color: "green.500", swatch: "green.600" },
  { name: "failure", label: "dashboard:inspectionsWithDivergence", color: "red.600", swatch: "red.600" },
];

/** Inspections per month, success beside divergence; the tooltip is switched on by a press. */
export function InspectionsChart({ rows }: { rows: ChartRow[] }) {
  const chart = useChart<ChartRow>({
    data: rows,
    series: SERIES.map(({ name, label, color }) => ({ name, label: t(label), color })),
  });
  const [hidden, setHidden] = useState<Set<SeriesName>>(new Set());
  const [tooltipOn, setTooltipOn] = useState(false);
  const box = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (!tooltipOn) return;
    const switchOff = (event: MouseEvent) => {
      if (!box.current?.contains(event.target as Node)) setTooltipOn(false);
    };
    document.addEventListener("mousedown", switchOff);
    return () => document.removeEventListener("mousedown", switchOff);
  }, [tooltipOn]);

  const toggle = (name: SeriesName) =>
    setHidden((current) => {
      const next = new Set(current);
      if (!next.delete(name)) next.add(name);
      return next;
    });

  return (
    <Flex direction="column" gap="4" w="full">
      <Flex gap="6" justify="center" data-testid="chart-legend">
        {SERIES.map(({ name, label, swatch }) => (
          <Button
            key={name}
            variant="ghost"
            opacity={hidden.has(name) ? 0.4 : 1}
            onClick={() => toggle(name)}
            data-testid={`chart-legend-${name}`}
            data-hidden={hidden.has(name)}
          >
            <ColorSwatch value={chart.color(swatch)} boxSize="4" rounded="full" />
            <Text fontSize={{ base: "xl", xl: "md" }}>{t(label)}</Text>
          </Button>
        ))}
      </Flex>
      <Box ref={box} w="full" maxH="400px" data-testid="inspections-chart" data-tooltip={tooltipOn}>
        <Chart.Root chart={chart} maxH="400px" aspectRatio="auto">
          <BarChart
            width={980}
            height={400}
            data={chart.data}
            onClick={(state) => {
              if (state?.activeLabel !== undefined && state.activeLabel !== null) setTooltipOn(true);
            }}
          >
            <CartesianGrid stroke={chart.color("border.muted")} vertical={false} />
            <XAxis dataKey={chart.key("monthWithYear")} tick={{ fontSize: "1.2rem" }} />
            <YAxis axisLine tickLine={false} tick={{ fontSize: "1.5rem" }} />
            <Tooltip active={tooltipOn ? undefined : false} cursor={{ fill: "#f0f0f0" }} isAnimationActive={false} content={<Chart.Tooltip />} />
            {chart.series
              .filter((series) => !hidden.has(series.name as SeriesName))
              .map((series) => (
                <Bar
                  key={String(series.name)}
                  dataKey={chart.key(series.name)}
                  name={String(series.label)}
                  fill={chart.color(series.color)}
                  radius={[5, 5, 0, 0]}
                  isAnimationActive={false}
                />
              ))}
          </BarChart>
        </Chart.Root>
      </Box>
    </Flex>
  );
}
