import { useGqlMutation, useGqlQuery, type GqlMutationOptions, type GqlQueryOptions } from "../client";
import type { Triage } from "../fragments/patients";
import type { IdVariables, ListVariables, Paged } from "../scalars";
import { ACTIVE_TRIAGE_BY_PATIENT_BARCODE, FINISH_TRIAGE, FINISHED_TRIAGES_WITH_PAGINATION, INIT_TRIAGE, PENDING_TRIAGES_WITH_PAGINATION } from "./documents";
import type { FinishTriageVariables } from "./types";

type TriagePage = Paged<Triage> | null;

/** The triage screen's wristband look-up: on demand, never cached. */
export const useActiveTriageByPatientBarcode = (options?: GqlMutationOptions<Triage | null, { barcode: string }>) =>
  useGqlMutation<Triage | null, { barcode: string }>(ACTIVE_TRIAGE_BY_PATIENT_BARCODE, options);

export const usePendingTriagesWithPagination = (variables?: ListVariables, options?: GqlQueryOptions<TriagePage>) =>
  useGqlQuery<TriagePage>(PENDING_TRIAGES_WITH_PAGINATION, variables, options);

export const useFinishedTriagesWithPagination = (variables?: ListVariables, options?: GqlQueryOptions<TriagePage>) =>
  useGqlQuery<TriagePage>(FINISHED_TRIAGES_WITH_PAGINATION, variables, options);

export const useInitTriage = (options?: GqlMutationOptions<Triage, IdVariables>) => useGqlMutation<Triage, IdVariables>(INIT_TRIAGE, options);

export const useFinishTriage = (options?: GqlMutationOptions<Triage, FinishTriageVariables>) =>
  useGqlMutation<Triage, FinishTriageVariables>(FINISH_TRIAGE, options);
