export const ViewMode = {
  GRID3: "GRID3",
  GRID2: "GRID2",
  TABLE: "TABLE",
} as const;
export type ViewMode = (typeof ViewMode)[keyof typeof ViewMode];

const CYCLE: ViewMode[] = [ViewMode.GRID3, ViewMode.GRID2, ViewMode.TABLE];

export function nextViewMode(mode: ViewMode): ViewMode {
  return CYCLE[(CYCLE.indexOf(mode) + 1) % CYCLE.length];
}

/** Card columns per view mode (base, xl); the table mode has none. */
export const GRID_COLUMNS: Record<ViewMode, { base: number; xl: number } | undefined> = {
  GRID3: { base: 3, xl: 4 },
  GRID2: { base: 2, xl: 3 },
  TABLE: undefined,
};
