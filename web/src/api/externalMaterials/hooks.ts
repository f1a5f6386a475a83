import { useGqlMutation, useGqlQuery, type GqlMutationOptions, type GqlQueryOptions } from "../client";
import type { ExternalMaterial } from "../fragments/materials";
import { moveMaterialFilters } from "../materials/moveMaterialFilters";
import type { IdVariables, ListVariables, Paged } from "../scalars";
import { CREATE_EXTERNAL_MATERIAL, EXTERNAL_MATERIAL, EXTERNAL_MATERIALS_WITH_PAGINATION } from "./documents";
import type { CreateExternalMaterialVariables } from "./types";

type ExternalMaterialPage = Paged<ExternalMaterial> | null;

export const useExternalMaterial = (variables: IdVariables, options?: GqlQueryOptions<ExternalMaterial | null>) =>
  useGqlQuery<ExternalMaterial | null>(EXTERNAL_MATERIAL, variables, options);

/** Location and status filters travel under `where.material`. */
export const useExternalMaterialsWithPagination = (variables?: ListVariables, options?: GqlQueryOptions<ExternalMaterialPage>) =>
  useGqlQuery<ExternalMaterialPage>(EXTERNAL_MATERIALS_WITH_PAGINATION, moveMaterialFilters(variables), options);

/** Answers the new record, which the wizard goes on with (tag and receipt). */
export const useCreateExternalMaterial = (options?: GqlMutationOptions<ExternalMaterial, CreateExternalMaterialVariables>) =>
  useGqlMutation<ExternalMaterial, CreateExternalMaterialVariables>(CREATE_EXTERNAL_MATERIAL, options);
