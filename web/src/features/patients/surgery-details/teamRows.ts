import type { Surgery } from "../../../api/fragments/patients";
import { joinList } from "../../../app/i18n/translate";

/** Fixed captions of the surgical team's roles, in every language. */
export const TEAM_ROLE_LABELS = {
  surgeon: "Cirurgião",
  instrumentalist: "Instrumentador",
  circulating: "Circulante",
  cme: "CME",
  acolhimento: "Acolhimento",
  triage: "Triagem",
} as const;

const ROWS: { caption: string; names: (surgery: Surgery) => (string | null | undefined)[]; color: string }[] = [
  { caption: TEAM_ROLE_LABELS.surgeon, names: (s) => (s.surgeon ? [s.surgeon.name] : []), color: "green" },
  { caption: TEAM_ROLE_LABELS.instrumentalist, names: (s) => (s.instrumentalistUsers ?? []).map((u) => u.name), color: "gray" },
  { caption: TEAM_ROLE_LABELS.circulating, names: (s) => (s.circulatingUsers ?? []).map((u) => u.name), color: "red" },
  { caption: TEAM_ROLE_LABELS.cme, names: (s) => (s.cmeUsers ?? []).map((u) => u.name), color: "orange" },
  { caption: TEAM_ROLE_LABELS.acolhimento, names: (s) => (s.assessmentUsers ?? []).map((u) => u.name), color: "teal" },
  { caption: TEAM_ROLE_LABELS.triage, names: (s) => (s.triageUsers ?? []).map((u) => u.name), color: "blue" },
];

/** The six team rows of a surgery: names joined ("X, Y e Z"), "—" without any. */
export function teamRows(surgery: Surgery): { caption: string; names: string; color: string }[] {
  return ROWS.map(({ caption, names, color }) => ({ caption, color, names: joinList(names(surgery).filter((name): name is string => !!name)) }));
}
