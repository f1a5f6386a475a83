import { useGqlQuery, type GqlQueryOptions } from "../client";
import type { ChoiceListElement } from "../commonRecords";
import type { ListVariables } from "../scalars";
import {
  ARSENAL_TYPES,
  DOCTORS,
  EXTERNAL_MATERIAL_TYPES,
  INSPECTION_DIVERGENCE_REASONS,
  ITEM_NAMES,
  ITEM_TYPES,
  LOCATIONS,
  MATERIAL_HISTORY_TYPES,
  MATERIAL_STATUSES,
  MATERIAL_TYPES_WITHOUT_RESTRICTED,
  MEDICAL_SPECIALTIES,
  PACKAGE_TYPES,
  STERILIZATION_TYPES,
  SUPPLIERS,
  SURGERY_TYPES,
  TEST_RESULTS,
  TEST_ROUTINES,
  TEST_TYPES,
  USERS,
} from "./documents";
import type { SurgeryType } from "./types";

type Options<T> = GqlQueryOptions<T[] | null>;

export const useArsenalTypes = (options?: Options<ChoiceListElement>) => useGqlQuery<ChoiceListElement[] | null>(ARSENAL_TYPES, {}, options);

export const useUsers = (options?: Options<ChoiceListElement>) => useGqlQuery<ChoiceListElement[] | null>(USERS, {}, options);

export const useItemTypes = (options?: Options<ChoiceListElement>) => useGqlQuery<ChoiceListElement[] | null>(ITEM_TYPES, {}, options);

export const useItemNames = (options?: Options<ChoiceListElement>) => useGqlQuery<ChoiceListElement[] | null>(ITEM_NAMES, {}, options);

export const usePackageTypes = (options?: Options<ChoiceListElement>) => useGqlQuery<ChoiceListElement[] | null>(PACKAGE_TYPES, {}, options);

export const useSterilizationTypes = (options?: Options<ChoiceListElement>) => useGqlQuery<ChoiceListElement[] | null>(STERILIZATION_TYPES, {}, options);

export const useSuppliers = (options?: Options<ChoiceListElement>) => useGqlQuery<ChoiceListElement[] | null>(SUPPLIERS, {}, options);

export const useLocations = (variables?: ListVariables, options?: Options<ChoiceListElement>) =>
  useGqlQuery<ChoiceListElement[] | null>(LOCATIONS, variables, options);

export const useMaterialStatuses = (options?: Options<ChoiceListElement>) => useGqlQuery<ChoiceListElement[] | null>(MATERIAL_STATUSES, {}, options);

export const useMedicalSpecialties = (options?: Options<ChoiceListElement>) => useGqlQuery<ChoiceListElement[] | null>(MEDICAL_SPECIALTIES, {}, options);

export const useSurgeryTypes = (variables?: Omit<ListVariables, "orderBy">, options?: Options<SurgeryType>) =>
  useGqlQuery<SurgeryType[] | null>(SURGERY_TYPES, variables, options);

export const useMaterialHistoryTypes = (options?: Options<ChoiceListElement>) => useGqlQuery<ChoiceListElement[] | null>(MATERIAL_HISTORY_TYPES, {}, options);

export const useTestTypes = (options?: Options<ChoiceListElement>) => useGqlQuery<ChoiceListElement[] | null>(TEST_TYPES, {}, options);

export const useTestResults = (variables?: ListVariables, options?: Options<ChoiceListElement>) =>
  useGqlQuery<ChoiceListElement[] | null>(TEST_RESULTS, variables, options);

export const useDoctors = (options?: Options<ChoiceListElement>) => useGqlQuery<ChoiceListElement[] | null>(DOCTORS, {}, options);

export const useInspectionDivergenceReasons = (options?: Options<ChoiceListElement>) =>
  useGqlQuery<ChoiceListElement[] | null>(INSPECTION_DIVERGENCE_REASONS, {}, options);

export const useTestRoutines = (variables?: ListVariables, options?: Options<ChoiceListElement>) =>
  useGqlQuery<ChoiceListElement[] | null>(TEST_ROUTINES, variables, options);

export const useExternalMaterialTypes = (options?: Options<ChoiceListElement>) => useGqlQuery<ChoiceListElement[] | null>(EXTERNAL_MATERIAL_TYPES, {}, options);

export const useMaterialTypesWithoutRestricted = (options?: Options<ChoiceListElement>) =>
  useGqlQuery<ChoiceListElement[] | null>(MATERIAL_TYPES_WITHOUT_RESTRICTED, {}, options);
