import { keyExists, t } from "../../../app/i18n/t";

// The catalogues carry no texts for these keys; the dashboard's own wording stands in until they do.
const OWN_WORDING: Record<string, string> = {
  "dashboard:surgeryDone:title": "Cirurgias Realizadas",
  "dashboard:surgeryDone:description": "Cirurgias concluídas recentemente",
  "dashboard:arsenal:title": "Materiais no Arsenal",
  "dashboard:arsenal:description": "Disponíveis / total de materiais",
  "dashboard:materialsInSurgery:title": "Materiais em Cirurgia",
  "dashboard:materialsInSurgery:description": "Materiais nas salas cirúrgicas",
  "dashboard:averageTimeInSurgery:title": "Tempo Médio de Cirurgia",
  "dashboard:averageTimeInSurgery:description": "Duração média das cirurgias",
  "dashboard:averageTimeInAutoclave:title": "Tempo Médio em Autoclave",
  "dashboard:averageTimeInAutoclave:description": "Duração média dos ciclos",
  "dashboard:inspectionsOverview": "Panorama das Inspeções",
  "dashboard:inspectionsWithSuccess": "Inspeções com Sucesso",
  "dashboard:inspectionsWithDivergence": "Inspeções com Divergência",
  "entity:material": "Material",
};

/** A dashboard text: the catalogue's when it has one, else the dashboard's own wording. */
export function dashboardText(key: string, values?: Record<string, unknown>): string {
  return keyExists(key) || !Object.hasOwn(OWN_WORDING, key) ? t(key, values) : OWN_WORDING[key];
}
