import { gql } from "graphql-tag";
import { MANUAL_LABEL_COMMON_FIELDS } from "../fragments/materials";

export const MANUAL_LABEL_NAMES = gql`
  query ManualLabelNames {
    manualLabelNames {
      id
      name
    }
  }
`;

/** Answers the created labels, one record per label. */
export const CREATE_MANUAL_LABELS = gql`
  mutation CreateManualLabels($createManualLabelsInput: CreateManualLabelsInput!) {
    createManualLabels(createManualLabelsInput: $createManualLabelsInput) {
      ...ManualLabelCommonFields
    }
  }
  ${MANUAL_LABEL_COMMON_FIELDS}
`;

export const MANUAL_LABEL = gql`
  query ManualLabel($id: Int, $barcode: String) {
    manualLabel(id: $id, barcode: $barcode) {
      ...ManualLabelCommonFields
    }
  }
  ${MANUAL_LABEL_COMMON_FIELDS}
`;
