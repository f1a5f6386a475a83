/** One label to create; the observation is left out when empty. */
export type ManualLabelItemInput = {
  name: string;
  observation?: string;
};

export type CreateManualLabelsVariables = {
  createManualLabelsInput: { items: ManualLabelItemInput[] };
};
