import { gql } from "graphql-tag";
import { KIT_FIELDS, KIT_ITEM_FULL_FIELDS, KIT_WITH_ITEMS_FIELDS } from "../fragments/materials";

export const KIT = gql`
  query Kit($id: Int, $barcode: String) {
    kit(id: $id, barcode: $barcode) {
      ...KitFields
      ...KitWithItemsFields
    }
  }
  ${KIT_FIELDS}
  ${KIT_WITH_ITEMS_FIELDS}
`;

export const KITS_WITH_PAGINATION = gql`
  query KitsWithPagination($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    kitsWithPagination(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list {
        ...KitFields
        kitItems {
          id
          name
          photo
        }
      }
    }
  }
  ${KIT_FIELDS}
`;

export const CREATE_KIT = gql`
  mutation CreateKit($input: CreateKitInput!) {
    createKit(createKitInput: $input) {
      id
      name
    }
  }
`;

export const UPDATE_KIT = gql`
  mutation UpdateKit($input: UpdateKitInput!) {
    updateKit(updateKitInput: $input) {
      id
      name
    }
  }
`;

export const UPDATE_KIT_BARCODE = gql`
  mutation UpdateKitBarcode($id: Int!, $barcode: String!) {
    updateKitBarcode(id: $id, barcode: $barcode) {
      id
      name
    }
  }
`;

export const DELETE_KIT = gql`
  mutation DeleteKit($id: Int!) {
    deleteKit(id: $id) {
      id
      name
    }
  }
`;

/** `photo` comes once, inside `KitItemFullFields`. */
export const KIT_ITEM = gql`
  query KitItem($id: Int, $barcode: String) {
    kitItem(id: $id, barcode: $barcode) {
      ...KitItemFullFields
      kit {
        id
        name
        photo
        description
        supplier
        doctor
        materialId
        kitItems {
          id
        }
        medicalSpecialties {
          id
          name
        }
        sterilizationType {
          id
          name
        }
        arsenalType {
          id
          name
        }
      }
    }
  }
  ${KIT_ITEM_FULL_FIELDS}
`;

export const KIT_ITEMS_WITH_PAGINATION = gql`
  query KitItemsWithPagination($kitId: Int, $skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    kitItemsWithPagination(kitId: $kitId, skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list {
        ...KitItemFullFields
      }
    }
  }
  ${KIT_ITEM_FULL_FIELDS}
`;
