const PALETTES = ["red", "blue", "green", "yellow", "purple", "orange"] as const;
export type InitialPalette = (typeof PALETTES)[number];

/** A palette chosen by the first character's code, so one name always gets one colour. */
export function paletteByInitial(text: string | null | undefined): InitialPalette {
  const code = (text ?? "").charCodeAt(0);
  return PALETTES[Number.isNaN(code) ? 0 : code % PALETTES.length];
}
