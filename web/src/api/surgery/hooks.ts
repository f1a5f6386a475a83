import { useGqlMutation, useGqlQuery, type GqlMutationOptions, type GqlQueryOptions } from "../client";
import type { Surgery } from "../fragments/patients";
import type { IdVariables, InputVariables, ListVariables, Paged } from "../scalars";
import {
  ACTIVE_SURGERY_BY_PATIENT_BARCODE,
  ADD_MATERIAL_TO_SURGERY,
  CANCEL_SURGERY,
  DISCHARGE_SURGERY,
  FINISH_SURGERY,
  FINISHED_SURGERIES_WITH_PAGINATION,
  PENDING_SURGERIES_WITH_PAGINATION,
  START_SURGERY,
  SURGERIES_LIGHT,
  SURGERIES_WITH_PAGINATION,
  SURGERY,
} from "./documents";
import type {
  AddMaterialToSurgeryVariables,
  CancelSurgeryInput,
  DischargeSurgeryInput,
  FinishSurgeryInput,
  SurgeryConfirmation,
  SurgeryVariables,
} from "./types";

type SurgeryPage = Paged<Surgery> | null;
type Confirmation<V> = GqlMutationOptions<SurgeryConfirmation, V>;

export const useSurgery = (variables: SurgeryVariables, options?: GqlQueryOptions<Surgery | null>) => useGqlQuery<Surgery | null>(SURGERY, variables, options);

/** The surgical process's wristband look-up: on demand, never cached. */
export const useActiveSurgeryByPatientBarcode = (options?: GqlMutationOptions<Surgery | null, { barcode: string }>) =>
  useGqlMutation<Surgery | null, { barcode: string }>(ACTIVE_SURGERY_BY_PATIENT_BARCODE, options);

export const useSurgeriesLight = (variables?: ListVariables, options?: GqlQueryOptions<Surgery[] | null>) =>
  useGqlQuery<Surgery[] | null>(SURGERIES_LIGHT, variables, options);

export const useSurgeriesWithPagination = (variables?: ListVariables, options?: GqlQueryOptions<SurgeryPage>) =>
  useGqlQuery<SurgeryPage>(SURGERIES_WITH_PAGINATION, variables, options);

export const usePendingSurgeriesWithPagination = (variables?: ListVariables, options?: GqlQueryOptions<SurgeryPage>) =>
  useGqlQuery<SurgeryPage>(PENDING_SURGERIES_WITH_PAGINATION, variables, options);

export const useFinishedSurgeriesWithPagination = (variables?: ListVariables, options?: GqlQueryOptions<SurgeryPage>) =>
  useGqlQuery<SurgeryPage>(FINISHED_SURGERIES_WITH_PAGINATION, variables, options);

export const useStartSurgery = (options?: Confirmation<IdVariables>) => useGqlMutation<SurgeryConfirmation, IdVariables>(START_SURGERY, options);

export const useAddMaterialToSurgery = (options?: Confirmation<AddMaterialToSurgeryVariables>) =>
  useGqlMutation<SurgeryConfirmation, AddMaterialToSurgeryVariables>(ADD_MATERIAL_TO_SURGERY, options);

export const useFinishSurgery = (options?: Confirmation<InputVariables<FinishSurgeryInput>>) =>
  useGqlMutation<SurgeryConfirmation, InputVariables<FinishSurgeryInput>>(FINISH_SURGERY, options);

export const useDischargeSurgery = (options?: Confirmation<InputVariables<DischargeSurgeryInput>>) =>
  useGqlMutation<SurgeryConfirmation, InputVariables<DischargeSurgeryInput>>(DISCHARGE_SURGERY, options);

export const useCancelSurgery = (options?: Confirmation<InputVariables<CancelSurgeryInput>>) =>
  useGqlMutation<SurgeryConfirmation, InputVariables<CancelSurgeryInput>>(CANCEL_SURGERY, options);
