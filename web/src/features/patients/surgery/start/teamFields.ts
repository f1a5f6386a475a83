import type { SurgeryTeamValues } from "../../records/surgeryConverter";

export type TeamField = keyof SurgeryTeamValues;

export interface TeamFieldDefinition {
  name: TeamField;
  /** The role's caption, the same in every language. */
  caption: string;
  /** Key of the "surgery" namespace. */
  placeholder: string;
  required: boolean;
  single: boolean;
  /** Who can fill the role. */
  source: "doctors" | "users";
}

const role = (name: TeamField, caption: string, placeholder: string, source: "doctors" | "users" = "users"): TeamFieldDefinition => ({
  name,
  caption,
  placeholder: `surgery:${placeholder}`,
  required: source === "doctors",
  single: source === "doctors",
  source,
});

/** The team of a surgery, in display order: one surgeon, then any number of each other role. */
export const TEAM_FIELDS: TeamFieldDefinition[] = [
  role("surgeonId", "Cirurgião", "teamChecklistPlaceholderCirurgiao", "doctors"),
  role("instrumentalistUsers", "Instrumentador", "teamChecklistPlaceholderInstrumentador"),
  role("circulatingUsers", "Circulante", "teamChecklistPlaceholderCirculante"),
  role("cmeUsers", "CME", "teamChecklistPlaceholderCme"),
  role("assessmentUsers", "Acolhimento", "teamChecklistPlaceholderAcolhimento"),
  role("triageUsers", "Triagem", "teamChecklistPlaceholderTriagem"),
];

export interface TeamOption {
  label: string;
  value: number;
}

/** A choice toggled: a single choice is replaced (or emptied when chosen again); several add or remove it. */
export function toggleChoice(chosen: number[], value: number, single: boolean): number[] {
  const present = chosen.includes(value);
  if (single) return present ? [] : [value];
  return present ? chosen.filter((id) => id !== value) : [...chosen, value];
}

/** The options whose label holds the search text, without regard to case or outer spaces. */
export function matchingOptions(options: TeamOption[], search: string): TeamOption[] {
  const term = search.trim().toLowerCase();
  return term ? options.filter((option) => option.label.toLowerCase().includes(term)) : options;
}
