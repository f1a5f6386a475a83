/** What a form does; part of its draft key and of the draft dialogs' texts. */
export const FormAction = {
  DEFAULT: 0,
  CREATE: "creation",
  EDIT: "edition",
  SURGERY_INPUT: "surgeryInput",
  SURGERY_SEPARATION: "surgerySeparation",
  CONTAINER: "container",
  MARATHON: "marathon",
} as const;
export type FormAction = (typeof FormAction)[keyof typeof FormAction];

const MASCULINE_ACTIONS: readonly FormAction[] = [FormAction.CREATE, FormAction.MARATHON];

/** The article key that agrees with the action's label. */
export function articleKeyOf(action: FormAction): string {
  return MASCULINE_ACTIONS.includes(action) ? "label:article:masc" : "label:article:fem";
}
