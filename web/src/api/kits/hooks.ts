import { useGqlMutation, useGqlQuery, type GqlMutationOptions, type GqlQueryOptions } from "../client";
import type { Kit, KitItem } from "../fragments/materials";
import { moveMaterialFilters } from "../materials/moveMaterialFilters";
import type { IdNameRecord, IdVariables, InputVariables, ListVariables, LookupVariables, Paged } from "../scalars";
import { CREATE_KIT, DELETE_KIT, KIT, KIT_ITEM, KIT_ITEMS_WITH_PAGINATION, KITS_WITH_PAGINATION, UPDATE_KIT, UPDATE_KIT_BARCODE } from "./documents";
import type { CreateKitInput, UpdateKitBarcodeVariables, UpdateKitInput } from "./types";

export const useKit = (variables: LookupVariables, options?: GqlQueryOptions<Kit | null>) => useGqlQuery<Kit | null>(KIT, variables, options);

/** Location and status filters travel under `where.material`. */
export const useKitsWithPagination = (variables?: ListVariables, options?: GqlQueryOptions<Paged<Kit> | null>) =>
  useGqlQuery<Paged<Kit> | null>(KITS_WITH_PAGINATION, moveMaterialFilters(variables), options);

export const useCreateKit = (options?: GqlMutationOptions<IdNameRecord, InputVariables<CreateKitInput>>) =>
  useGqlMutation<IdNameRecord, InputVariables<CreateKitInput>>(CREATE_KIT, options);

export const useUpdateKit = (options?: GqlMutationOptions<IdNameRecord, InputVariables<UpdateKitInput>>) =>
  useGqlMutation<IdNameRecord, InputVariables<UpdateKitInput>>(UPDATE_KIT, options);

export const useUpdateKitBarcode = (options?: GqlMutationOptions<IdNameRecord, UpdateKitBarcodeVariables>) =>
  useGqlMutation<IdNameRecord, UpdateKitBarcodeVariables>(UPDATE_KIT_BARCODE, options);

export const useDeleteKit = (options?: GqlMutationOptions<IdNameRecord, IdVariables>) => useGqlMutation<IdNameRecord, IdVariables>(DELETE_KIT, options);

/** A kit item shown on a page, by `id`. */
export const useKitItem = (variables: LookupVariables, options?: GqlQueryOptions<KitItem | null>) => useGqlQuery<KitItem | null>(KIT_ITEM, variables, options);

/** A code read while a kit's items are checked: on demand, never cached; `kit` tells whose item it is. */
export const useKitItemByBarcode = (options?: GqlMutationOptions<KitItem | null, { barcode: string }>) =>
  useGqlMutation<KitItem | null, { barcode: string }>(KIT_ITEM, options);

export const useKitItemsWithPagination = (variables?: ListVariables & { kitId?: number }, options?: GqlQueryOptions<Paged<KitItem> | null>) =>
  useGqlQuery<Paged<KitItem> | null>(KIT_ITEMS_WITH_PAGINATION, variables, options);
