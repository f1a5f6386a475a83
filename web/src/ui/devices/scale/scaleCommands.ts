import { invokeCommand } from "../../../app/native";

/** A weight answer that is no finite number counts as a failed reading. */
function asWeight(value: unknown): number {
  if (typeof value !== "number" || !Number.isFinite(value)) throw `Unexpected scale answer: ${JSON.stringify(value)}`;
  return value;
}

export async function isScalePortAvailable(): Promise<unknown> {
  return invokeCommand("is_scale_port_available");
}

export async function getScaleWeight(checkRemoved: boolean): Promise<number> {
  return asWeight(await invokeCommand("get_scale_weight", { checkRemoved }));
}

export async function tareScale(): Promise<number> {
  return asWeight(await invokeCommand("tare_scale"));
}
