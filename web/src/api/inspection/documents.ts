import { gql } from "graphql-tag";

export const INSPECT_MATERIAL = gql`
  mutation InspectMaterial($input: InspectMaterialInput!) {
    inspectMaterial(inspectMaterialInput: $input) {
      id
      name
    }
  }
`;

/** Takes the same input type as `InspectMaterial`. */
export const INSPECT_KIT = gql`
  mutation InspectKit($input: InspectMaterialInput!) {
    inspectKit(inspectKitInput: $input) {
      id
      name
    }
  }
`;

export const INSPECTION_MATERIAL_PRINT_TAG = gql`
  mutation InspectionMaterialPrintTag($id: Int!) {
    inspectionMaterialPrintTag(id: $id) {
      id
      name
    }
  }
`;
