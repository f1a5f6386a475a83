import { useGqlMutation, useGqlQuery, type GqlMutationOptions, type GqlQueryOptions } from "../client";
import type { ChoiceListElement } from "../commonRecords";
import type { ManualLabel } from "../fragments/materials";
import type { LookupVariables } from "../scalars";
import { CREATE_MANUAL_LABELS, MANUAL_LABEL, MANUAL_LABEL_NAMES } from "./documents";
import type { CreateManualLabelsVariables } from "./types";

export const useManualLabelNames = (options?: GqlQueryOptions<ChoiceListElement[] | null>) =>
  useGqlQuery<ChoiceListElement[] | null>(MANUAL_LABEL_NAMES, {}, options);

export const useCreateManualLabels = (options?: GqlMutationOptions<ManualLabel[], CreateManualLabelsVariables>) =>
  useGqlMutation<ManualLabel[], CreateManualLabelsVariables>(CREATE_MANUAL_LABELS, options);

export const useManualLabel = (variables: LookupVariables, options?: GqlQueryOptions<ManualLabel | null>) =>
  useGqlQuery<ManualLabel | null>(MANUAL_LABEL, variables, options);
