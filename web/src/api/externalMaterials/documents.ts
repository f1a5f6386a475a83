import { gql } from "graphql-tag";
import { EXTERNAL_MATERIAL_FIELDS } from "../fragments/materials";

export const EXTERNAL_MATERIAL = gql`
  query ExternalMaterial($id: Int!) {
    externalMaterial(id: $id) {
      ...ExternalMaterialFields
    }
  }
  ${EXTERNAL_MATERIAL_FIELDS}
`;

export const EXTERNAL_MATERIALS_WITH_PAGINATION = gql`
  query ExternalMaterialsWithPagination($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    externalMaterialsWithPagination(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list {
        ...ExternalMaterialFields
      }
    }
  }
  ${EXTERNAL_MATERIAL_FIELDS}
`;

export const CREATE_EXTERNAL_MATERIAL = gql`
  mutation CreateExternalMaterial($createExternalMaterialInput: CreateExternalMaterialInput!) {
    createExternalMaterial(createExternalMaterialInput: $createExternalMaterialInput) {
      id
      name
      barcode
      materialId
      createdAt
      materialTypeDetail
      description
      photo
      externalMaterialType {
        id
        name
        code
      }
      sterilizationType {
        id
        name
      }
      photos {
        id
        photo
        order
      }
    }
  }
`;
