import { useGqlMutation, useGqlQuery, type GqlMutationOptions, type GqlQueryOptions } from "../client";
import type { Item } from "../fragments/materials";
import { moveMaterialFilters } from "../materials/moveMaterialFilters";
import type { IdNameRecord, IdVariables, InputVariables, ListVariables, LookupVariables, Paged } from "../scalars";
import { CREATE_ITEM, DELETE_ITEM, ITEM, ITEMS_WITH_PAGINATION, LINKED_ITEMS_BY_ITEM_WITH_PAGINATION, UPDATE_ITEM } from "./documents";
import type { CreateItemInput, UpdateItemInput } from "./types";

type ItemPage = Paged<Item> | null;

export const useItem = (variables: LookupVariables, options?: GqlQueryOptions<Item | null>) => useGqlQuery<Item | null>(ITEM, variables, options);

/** Location and status filters travel under `where.material`. */
export const useItemsWithPagination = (variables?: ListVariables, options?: GqlQueryOptions<ItemPage>) =>
  useGqlQuery<ItemPage>(ITEMS_WITH_PAGINATION, moveMaterialFilters(variables), options);

export const useLinkedItemsByItemWithPagination = (variables: ListVariables & { itemId: number }, options?: GqlQueryOptions<ItemPage>) =>
  useGqlQuery<ItemPage>(LINKED_ITEMS_BY_ITEM_WITH_PAGINATION, variables, options);

export const useCreateItem = (options?: GqlMutationOptions<IdNameRecord, InputVariables<CreateItemInput>>) =>
  useGqlMutation<IdNameRecord, InputVariables<CreateItemInput>>(CREATE_ITEM, options);

export const useUpdateItem = (options?: GqlMutationOptions<IdNameRecord, InputVariables<UpdateItemInput>>) =>
  useGqlMutation<IdNameRecord, InputVariables<UpdateItemInput>>(UPDATE_ITEM, options);

export const useDeleteItem = (options?: GqlMutationOptions<IdNameRecord, IdVariables>) => useGqlMutation<IdNameRecord, IdVariables>(DELETE_ITEM, options);
