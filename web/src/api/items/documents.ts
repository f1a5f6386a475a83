import { gql } from "graphql-tag";
import { ITEM_FIELDS, ITEM_FULL_FIELDS } from "../fragments/materials";

export const ITEM = gql`
  query Item($id: Int, $barcode: String) {
    item(id: $id, barcode: $barcode) {
      ...ItemFullFields
    }
  }
  ${ITEM_FULL_FIELDS}
`;

export const ITEMS_WITH_PAGINATION = gql`
  query ItemsWithPagination($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    itemsWithPagination(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list {
        ...ItemFields
      }
    }
  }
  ${ITEM_FIELDS}
`;

export const LINKED_ITEMS_BY_ITEM_WITH_PAGINATION = gql`
  query LinkedItemsByItemWithPagination($itemId: Int!, $skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    linkedItemsByItemWithPagination(itemId: $itemId, skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list {
        ...ItemFields
      }
    }
  }
  ${ITEM_FIELDS}
`;

export const CREATE_ITEM = gql`
  mutation CreateItem($input: CreateItemInput!) {
    createItem(createItemInput: $input) {
      id
      name
    }
  }
`;

export const UPDATE_ITEM = gql`
  mutation UpdateItem($input: UpdateItemInput!) {
    updateItem(updateItemInput: $input) {
      id
      name
    }
  }
`;

export const DELETE_ITEM = gql`
  mutation DeleteItem($id: Int!) {
    deleteItem(id: $id) {
      id
      name
    }
  }
`;
