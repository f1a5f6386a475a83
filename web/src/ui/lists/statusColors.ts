/** The palette of each material status variant. */
export const STATUS_VARIANT_COLORS = {
  SUCCESS: "green",
  WARNING: "yellow",
  DANGER: "red",
} as const;
export type StatusVariant = keyof typeof STATUS_VARIANT_COLORS;

/** The palette of a status variant; grey for a status without a known one. */
export function statusPalette(variant: string | null | undefined): string {
  return STATUS_VARIANT_COLORS[variant as StatusVariant] ?? "gray";
}
