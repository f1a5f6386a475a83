import { gql } from "graphql-tag";
import { MATERIAL_FULL_FIELDS, MATERIAL_HISTORY_FIELDS, MATERIAL_HISTORY_FIELDS_WITHOUT_MATERIAL } from "../fragments/materials";

export const MATERIAL = gql`
  query Material($id: Int, $barcode: String, $allowRestrictedTypes: Boolean = false, $expectedMaterialTypes: [CodeMaterialTypeEnum!]) {
    material(id: $id, barcode: $barcode, allowRestrictedTypes: $allowRestrictedTypes, expectedMaterialTypes: $expectedMaterialTypes) {
      ...MaterialFullFields
    }
  }
  ${MATERIAL_FULL_FIELDS}
`;

export const AVAILABLE_MATERIAL = gql`
  query AvailableMaterial($id: Int, $barcode: String, $ignoreSurgeryId: Int) {
    availableMaterial(id: $id, barcode: $barcode, ignoreSurgeryId: $ignoreSurgeryId) {
      ...MaterialFullFields
    }
  }
  ${MATERIAL_FULL_FIELDS}
`;

export const MATERIALS_WITH_PAGINATION = gql`
  query MaterialsWithPagination($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    materialsWithPagination(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list {
        ...MaterialFullFields
      }
    }
  }
  ${MATERIAL_FULL_FIELDS}
`;

export const MATERIALS_IN_SURGERY_ROOM = gql`
  query MaterialsInSurgeryRoom($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    materialsInSurgeryRoom(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list {
        ...MaterialFullFields
      }
    }
  }
  ${MATERIAL_FULL_FIELDS}
`;

export const MATERIAL_HISTORIES = gql`
  query MaterialHistories($skip: Int, $take: Int, $orderBy: JSON, $where: JSON, $include: JSON) {
    materialHistories(skip: $skip, take: $take, orderBy: $orderBy, where: $where, include: $include) {
      ...MaterialHistoryFields
    }
  }
  ${MATERIAL_HISTORY_FIELDS}
`;

export const MATERIAL_HISTORIES_WITHOUT_MATERIAL = gql`
  query MaterialHistoriesWithoutMaterial($skip: Int, $take: Int, $orderBy: JSON, $where: JSON, $include: JSON) {
    materialHistories(skip: $skip, take: $take, orderBy: $orderBy, where: $where, include: $include) {
      ...MaterialHistoryFieldsWithoutMaterial
    }
  }
  ${MATERIAL_HISTORY_FIELDS_WITHOUT_MATERIAL}
`;

export const MATERIAL_HISTORY = gql`
  query MaterialHistory($id: Int!) {
    materialHistory(id: $id) {
      ...MaterialHistoryFields
    }
  }
  ${MATERIAL_HISTORY_FIELDS}
`;
