import { useGqlMutation, useGqlQuery, type GqlMutationOptions, type GqlQueryOptions } from "../client";
import type { MaterialFull, MaterialHistory } from "../fragments/materials";
import type { ExtendedListVariables, IdVariables, ListVariables, Paged } from "../scalars";
import { AVAILABLE_MATERIAL, MATERIAL, MATERIAL_HISTORY, MATERIALS_IN_SURGERY_ROOM, MATERIALS_WITH_PAGINATION } from "./documents";
import { materialHistoriesRequest } from "./historyRequest";
import type { AvailableMaterialVariables, MaterialVariables } from "./types";

type MaterialPage = Paged<MaterialFull> | null;

/** The code look-up of every reading step: on demand, never cached; nothing back means an unknown code. */
export const useMaterial = (options?: GqlMutationOptions<MaterialFull | null, MaterialVariables>) =>
  useGqlMutation<MaterialFull | null, MaterialVariables>(MATERIAL, options);

/** The look-up of the surgical process's material step: on demand, never cached. */
export const useAvailableMaterial = (options?: GqlMutationOptions<MaterialFull | null, AvailableMaterialVariables>) =>
  useGqlMutation<MaterialFull | null, AvailableMaterialVariables>(AVAILABLE_MATERIAL, options);

export const useMaterialsWithPagination = (variables?: ListVariables, options?: GqlQueryOptions<MaterialPage>) =>
  useGqlQuery<MaterialPage>(MATERIALS_WITH_PAGINATION, variables, options);

export const useMaterialsInSurgeryRoom = (variables?: ListVariables, options?: GqlQueryOptions<MaterialPage>) =>
  useGqlQuery<MaterialPage>(MATERIALS_IN_SURGERY_ROOM, variables, options);

export const useMaterialHistory = (variables: IdVariables, options?: GqlQueryOptions<MaterialHistory | null>) =>
  useGqlQuery<MaterialHistory | null>(MATERIAL_HISTORY, variables, options);

/** All history entries of one material (a plain list, not paged); sends nothing without a material. */
export function useMaterialHistories(
  materialId: number | null | undefined,
  params?: ExtendedListVariables,
  options?: GqlQueryOptions<MaterialHistory[] | null>,
) {
  const { document, variables, enabled } = materialHistoriesRequest(materialId, params);
  return useGqlQuery<MaterialHistory[] | null>(document, variables, {
    ...options,
    enabled: enabled ? (options?.enabled ?? true) : false,
  });
}
