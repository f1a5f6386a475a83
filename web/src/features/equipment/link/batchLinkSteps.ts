/** The steps of the materials wizard. */
export const BatchLinkStep = {
  EQUIPMENT_STEP: 0,
  INPUT_STEP: 1,
  READ_MORE_QRCODE_STEP: 2,
  CONFERENCE_STEP: 3,
} as const;

export const BatchLinkVariant = {
  TEST_ROUTINE: "test-routine",
  AUTOCLAVE: "autoclave",
} as const;
export type BatchLinkVariant = (typeof BatchLinkVariant)[keyof typeof BatchLinkVariant];
