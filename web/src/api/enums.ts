/**
 * The schema's enumerations as the page declares them: member name, then the value on the
 * wire. Only `CodeMaterialTypeEnum` and `MiniDashboardTypeEnum` appear in document texts
 * (as variable types); the others are compared with, or sent as, plain values.
 */

type ValueOf<T> = T[keyof T];

export const EntityHistoryTypeEnum = {
  Created: "CREATED",
  Deleted: "DELETED",
  Equipment: "EQUIPMENT",
  EquipmentCleaning: "EQUIPMENT_CLEANING",
  FinishedSurgery: "FINISHED_SURGERY",
  Inspected: "INSPECTED",
  LocationChange: "LOCATION_CHANGE",
  StatusChange: "STATUS_CHANGE",
  Updated: "UPDATED",
} as const;
export type EntityHistoryTypeEnum = ValueOf<typeof EntityHistoryTypeEnum>;

export const LocationCodeEnum = {
  Initial: "INITIAL",
  Inspection: "INSPECTION",
  InTransportation: "IN_TRANSPORTATION",
  InUse: "IN_USE",
  Purge: "PURGE",
  Sterilization: "STERILIZATION",
  SurgeryRoom: "SURGERY_ROOM",
} as const;
export type LocationCodeEnum = ValueOf<typeof LocationCodeEnum>;

export const CodeMaterialTypeEnum = {
  ExternalMaterial: "EXTERNAL_MATERIAL",
  Item: "ITEM",
  Kit: "KIT",
  KitItem: "KIT_ITEM",
  LooseMaterial: "LOOSE_MATERIAL",
  ManualLabel: "MANUAL_LABEL",
  RespiratoryItem: "RESPIRATORY_ITEM",
  RespiratoryKit: "RESPIRATORY_KIT",
} as const;
export type CodeMaterialTypeEnum = ValueOf<typeof CodeMaterialTypeEnum>;

export const PatientStatusEnum = {
  AwaitingDischarge: "AWAITING_DISCHARGE",
  AwaitingSurgery: "AWAITING_SURGERY",
  DischargeReleased: "DISCHARGE_RELEASED",
  InSurgery: "IN_SURGERY",
  InTriage: "IN_TRIAGE",
  New: "NEW",
  PatientUpdated: "PATIENT_UPDATED",
  SurgeryCancelled: "SURGERY_CANCELLED",
} as const;
export type PatientStatusEnum = ValueOf<typeof PatientStatusEnum>;

export const ProfileCodeEnum = {
  Admin: "ADMIN",
  Cme: "CME",
  Surgery: "SURGERY",
} as const;
export type ProfileCodeEnum = ValueOf<typeof ProfileCodeEnum>;

export const EquipmentBatchStatusEnum = {
  Cleaning: "CLEANING",
  Failure: "FAILURE",
  Pending: "PENDING",
  RetriedSuccess: "RETRIED_SUCCESS",
  Success: "SUCCESS",
} as const;
export type EquipmentBatchStatusEnum = ValueOf<typeof EquipmentBatchStatusEnum>;

export const EyeSideEnum = {
  BothSides: "BOTH_SIDES",
  LeftSide: "LEFT_SIDE",
  RightSide: "RIGHT_SIDE",
} as const;
export type EyeSideEnum = ValueOf<typeof EyeSideEnum>;

export const MiniDashboardTypeEnum = {
  AwaitingSurgery: "AWAITING_SURGERY",
  NewPatients: "NEW_PATIENTS",
  SurgeriesDone: "SURGERIES_DONE",
} as const;
export type MiniDashboardTypeEnum = ValueOf<typeof MiniDashboardTypeEnum>;

export const SuggestionRateEnum = {
  Dislike: "DISLIKE",
  Like: "LIKE",
} as const;
export type SuggestionRateEnum = ValueOf<typeof SuggestionRateEnum>;

export const StatusVariantEnum = {
  Danger: "DANGER",
  Success: "SUCCESS",
  Warning: "WARNING",
} as const;
export type StatusVariantEnum = ValueOf<typeof StatusVariantEnum>;
