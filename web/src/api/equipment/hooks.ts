import { useGqlMutation, useGqlQuery, type GqlMutationOptions, type GqlQueryOptions } from "../client";
import type { ChoiceListElement } from "../commonRecords";
import type { Equipment, EquipmentBatch } from "../fragments/equipment";
import type { IdNameRecord, IdRecord, IdVariables, InputVariables, ListVariables, Paged } from "../scalars";
import {
  BATCH,
  BATCHES_BY_EQUIPMENT_WITH_PAGINATION,
  CREATE_EQUIPMENT,
  CREATE_EQUIPMENT_BATCH,
  DELETE_EQUIPMENT,
  EQUIPMENT,
  EQUIPMENT_BATCH,
  EQUIPMENT_BATCH_STATUSES,
  EQUIPMENT_BATCHES_WITH_PAGINATION,
  EQUIPMENT_WITH_BATCHES,
  EQUIPMENTS_LIGHT,
  EQUIPMENTS_WITH_PAGINATION,
  MATERIAL_DETAILS_BY_BARCODE,
  UPDATE_BATCH_PERIOD,
  UPDATE_BATCH_STATUS,
  UPDATE_EQUIPMENT,
} from "./documents";
import type {
  BatchMaterialEntry,
  CreateEquipmentBatchInput,
  CreateEquipmentInput,
  EquipmentBatchStatusOption,
  EquipmentLastBatch,
  EquipmentWithBatchesVariables,
  UpdateBatchPeriodInput,
  UpdateBatchStatusInput,
  UpdateEquipmentInput,
} from "./types";

export const useEquipmentsWithPagination = (variables?: ListVariables, options?: GqlQueryOptions<Paged<Equipment> | null>) =>
  useGqlQuery<Paged<Equipment> | null>(EQUIPMENTS_WITH_PAGINATION, variables, options);

export const useEquipmentsLight = (options?: GqlQueryOptions<ChoiceListElement[] | null>) =>
  useGqlQuery<ChoiceListElement[] | null>(EQUIPMENTS_LIGHT, {}, options);

export const useEquipment = (variables: IdVariables, options?: GqlQueryOptions<Equipment | null>) =>
  useGqlQuery<Equipment | null>(EQUIPMENT, variables, options);

/** `batchInclude` is the caller's, else an empty object. */
export const useEquipmentWithBatches = (variables: EquipmentWithBatchesVariables, options?: GqlQueryOptions<Equipment | null>) =>
  useGqlQuery<Equipment | null>(EQUIPMENT_WITH_BATCHES, { id: variables.id, batchInclude: variables.batchInclude ?? {} }, options);

/** `id` is the equipment's identifier. */
export const useBatch = (variables: IdVariables, options?: GqlQueryOptions<EquipmentLastBatch | null>) =>
  useGqlQuery<EquipmentLastBatch | null>(BATCH, variables, options);

export const useCreateEquipment = (options?: GqlMutationOptions<Equipment, InputVariables<CreateEquipmentInput>>) =>
  useGqlMutation<Equipment, InputVariables<CreateEquipmentInput>>(CREATE_EQUIPMENT, options);

export const useUpdateEquipment = (options?: GqlMutationOptions<IdNameRecord, InputVariables<UpdateEquipmentInput>>) =>
  useGqlMutation<IdNameRecord, InputVariables<UpdateEquipmentInput>>(UPDATE_EQUIPMENT, options);

export const useDeleteEquipment = (options?: GqlMutationOptions<IdNameRecord, IdVariables>) =>
  useGqlMutation<IdNameRecord, IdVariables>(DELETE_EQUIPMENT, options);

export const useEquipmentBatchesWithPagination = (variables?: ListVariables, options?: GqlQueryOptions<Paged<EquipmentBatch> | null>) =>
  useGqlQuery<Paged<EquipmentBatch> | null>(EQUIPMENT_BATCHES_WITH_PAGINATION, variables, options);

export const useBatchesByEquipmentWithPagination = (variables: ListVariables & IdVariables, options?: GqlQueryOptions<Paged<EquipmentBatch> | null>) =>
  useGqlQuery<Paged<EquipmentBatch> | null>(BATCHES_BY_EQUIPMENT_WITH_PAGINATION, variables, options);

export const useEquipmentBatch = (variables: IdVariables, options?: GqlQueryOptions<EquipmentBatch | null>) =>
  useGqlQuery<EquipmentBatch | null>(EQUIPMENT_BATCH, variables, options);

export const useEquipmentBatchStatuses = (options?: GqlQueryOptions<EquipmentBatchStatusOption[] | null>) =>
  useGqlQuery<EquipmentBatchStatusOption[] | null>(EQUIPMENT_BATCH_STATUSES, {}, options);

export const useCreateEquipmentBatch = (options?: GqlMutationOptions<IdRecord, InputVariables<CreateEquipmentBatchInput>>) =>
  useGqlMutation<IdRecord, InputVariables<CreateEquipmentBatchInput>>(CREATE_EQUIPMENT_BATCH, options);

export const useUpdateBatchPeriod = (options?: GqlMutationOptions<IdRecord, InputVariables<UpdateBatchPeriodInput>>) =>
  useGqlMutation<IdRecord, InputVariables<UpdateBatchPeriodInput>>(UPDATE_BATCH_PERIOD, options);

export const useUpdateBatchStatus = (options?: GqlMutationOptions<IdRecord, InputVariables<UpdateBatchStatusInput>>) =>
  useGqlMutation<IdRecord, InputVariables<UpdateBatchStatusInput>>(UPDATE_BATCH_STATUS, options);

/** The material-linking step's look-up, sent on demand with the code just read. */
export const useMaterialDetailsByBarcode = (options?: GqlMutationOptions<BatchMaterialEntry, { barcode: string }>) =>
  useGqlMutation<BatchMaterialEntry, { barcode: string }>(MATERIAL_DETAILS_BY_BARCODE, options);
