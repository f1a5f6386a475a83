import { useGqlMutation, useGqlQuery, type GqlMutationOptions, type GqlQueryOptions } from "../client";
import type { Patient } from "../fragments/patients";
import type { ExtendedListVariables, IdVariables, Paged } from "../scalars";
import { CREATE_PATIENT_WITH_SURGERY, DELETE_PATIENT, PATIENT, PATIENTS, UPDATE_PATIENT } from "./documents";
import type { CreatePatientWithSurgeryVariables, PatientVariables, UpdatePatientVariables } from "./types";

/** A patient shown on a page (`id`), or the registration's check of a CPF (`cpf`, `isActive`). */
export const usePatient = (variables: PatientVariables, options?: GqlQueryOptions<Patient | null>) => useGqlQuery<Patient | null>(PATIENT, variables, options);

/** A wristband code that is no material's: on demand, never cached. */
export const usePatientByBarcode = (options?: GqlMutationOptions<Patient | null, { barcode: string }>) =>
  useGqlMutation<Patient | null, { barcode: string }>(PATIENT, options);

export const usePatients = (variables?: ExtendedListVariables, options?: GqlQueryOptions<Paged<Patient> | null>) =>
  useGqlQuery<Paged<Patient> | null>(PATIENTS, variables, options);

/** Answers the new patient with its `pendingSurgery`. */
export const useCreatePatientWithSurgery = (options?: GqlMutationOptions<Patient, CreatePatientWithSurgeryVariables>) =>
  useGqlMutation<Patient, CreatePatientWithSurgeryVariables>(CREATE_PATIENT_WITH_SURGERY, options);

export const useUpdatePatient = (options?: GqlMutationOptions<Patient, UpdatePatientVariables>) =>
  useGqlMutation<Patient, UpdatePatientVariables>(UPDATE_PATIENT, options);

export const useDeletePatient = (options?: GqlMutationOptions<Patient, IdVariables>) => useGqlMutation<Patient, IdVariables>(DELETE_PATIENT, options);
