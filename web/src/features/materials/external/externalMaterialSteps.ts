import type { ExternalMaterialSharedData } from "../registration/forms/ExternalMaterialConverter";

/** The external-material wizard's step indexes. */
export const ExternalMaterialWizardStep = {
  DETAILS: 0,
  PHOTOS: 1,
  CONFERENCE: 2,
  PRINT_TAG: 3,
  PRINT_LIST: 4,
  PRINT_COMPLETE: 5,
} as const;

/** What the printing steps read: the created material, once there is one. */
export type ExternalMaterialShared = Partial<ExternalMaterialSharedData>;
