import { Box, Button, Flex, Switch, Text } from "@chakra-ui/react";
import { useState } from "react";
import { useSearchParams, type RouteObject } from "react-router";
import { FormProvider } from "../../src/ui/form/FormProvider";
import { useFormContext } from "../../src/ui/form/formContext";
import { Stepper } from "../../src/ui/wizard/Stepper";
import { Checkbox } from "../../src/ui/fields/Checkbox";
import { PhotoStep } from "../../src/ui/devices/camera/PhotoStep";
import { ScaleConnectionErrorDialog } from "../../src/ui/devices/scale/ScaleConnectionErrorDialog";
import { ScaleSensorCheck } from "../../src/ui/devices/scale/ScaleSensorCheck";
import { TareDialog } from "../../src/ui/devices/scale/TareDialog";
import { useScale } from "../../src/ui/devices/scale/useScale";
import { QrReadStep } from "../../src/ui/devices/codes/QrReadStep";

const numberParam = (params: URLSearchParams, name: string) => (params.has(name) ? Number(params.get(name)) : undefined);

/** What a screen reads from the hook, as attributes a test can read. */
function ScaleStatePanel({ state, events }: { state: Record<string, unknown>; events: string[] }) {
  return (
    <Box data-testid="scale-state" data-state={JSON.stringify(state)}>
      <Text data-testid="scale-events">{events.join(",")}</Text>
    </Box>
  );
}

function SensorCheckPage() {
  const [params] = useSearchParams();
  const [events, setEvents] = useState<string[]>([]);
  const note = (event: string) => setEvents((list) => [...list, event]);
  return (
    <Flex direction="column" data-testid="sensor-check-page">
      <ScaleSensorCheck
        scalePrecision={0.5}
        needToInitialize={params.get("init") !== "0"}
        onWeight={(weight) => note(`weight:${weight}`)}
        onTare={() => note("tare")}
      />
      <ScaleStatePanel state={{}} events={events} />
    </Flex>
  );
}

function WeighingPage() {
  const [params] = useSearchParams();
  const [events, setEvents] = useState<string[]>([]);
  const note = (event: string) => setEvents((list) => [...list, event]);
  const scale = useScale({
    scalePrecision: numberParam(params, "precision") ?? 0.2,
    needToRemove: params.get("remove") === "1",
    minInterval: numberParam(params, "minInterval"),
    onWeight: (weight) => note(`weight:${weight}`),
    onTare: () => note("tare"),
    onWeightFinish: () => note("finished"),
  });
  const { handleFetchWeight, handleRemoveFromScale, handleTare, handleResetTare, ...state } = scale;
  return (
    <Flex direction="column" gap="4" p="6" data-testid="weighing-page">
      <ScaleStatePanel state={state} events={events} />
      <Button data-testid="read-weight" onClick={() => void handleFetchWeight()}>
        read
      </Button>
      <TareDialog title="Sensor" {...scale} />
      <ScaleConnectionErrorDialog hasScaleError={scale.hasScaleError} />
    </Flex>
  );
}

function PhotoValue({ field }: { field: string }) {
  const { form } = useFormContext();
  const value = form.watch(field) as unknown;
  const list = Array.isArray(value) ? value : value ? [value] : [];
  return <Box data-testid="photo-value" data-photos={JSON.stringify(list)} />;
}

function PhotoPage() {
  const [params] = useSearchParams();
  const multi = params.get("multi") === "1";
  const field = multi ? "photos" : "photo";
  return (
    <FormProvider id="photo-form">
      <Stepper
        steps={[
          { title: "Foto", component: <PhotoStep isMultiPhotos={multi} entityTranslationKey="entity:item" multiPhotoEmptyMessageKey="register:photo:take" /> },
          { component: <Text data-testid="photo-done">done</Text> },
        ]}
      />
      <PhotoValue field={field} />
    </FormProvider>
  );
}

function CodeReadingPage() {
  const [params] = useSearchParams();
  const [read, setRead] = useState<string[]>((params.get("read") ?? "").split(",").filter(Boolean));
  return (
    <Flex direction="column" gap="4" data-testid="code-reading-page">
      <input data-testid="plain-field" placeholder="campo" />
      <Checkbox label="caixa" data-testid="plain-checkbox" />
      <Switch.Root data-testid="plain-switch">
        <Switch.HiddenInput />
        <Switch.Control>
          <Switch.Thumb />
        </Switch.Control>
        <Switch.Label>sim</Switch.Label>
      </Switch.Root>
      <QrReadStep
        qrCodeList={read}
        validateQRCode={(code) => !code.startsWith("BAD")}
        onReadQRCode={(record) => setRead((list) => [...list, String(record.barcode)])}
      >
        <Text data-testid="codes-read">{read.join(",")}</Text>
      </QrReadStep>
    </Flex>
  );
}

export const DEVICE_PAGE_ROUTES: RouteObject[] = [
  { path: "__devices/sensor-check", element: <SensorCheckPage /> },
  { path: "__devices/weighing", element: <WeighingPage /> },
  { path: "__devices/photo", element: <PhotoPage /> },
  { path: "__devices/codes", element: <CodeReadingPage /> },
];
