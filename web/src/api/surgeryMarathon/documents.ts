import { gql } from "graphql-tag";
import { SURGERY_MARATHON_FIELDS } from "../fragments/surgeryMarathon";

export const START_SURGERY_MARATHON = gql`
  mutation StartSurgeryMarathon($input: StartSurgeryMarathonInput!) {
    startSurgeryMarathon(startSurgeryMarathonInput: $input) {
      ...SurgeryMarathonFields
    }
  }
  ${SURGERY_MARATHON_FIELDS}
`;

export const FINISH_SURGERY_MARATHON = gql`
  mutation FinishSurgeryMarathon($input: FinishSurgeryMarathonInput!) {
    finishSurgeryMarathon(finishSurgeryMarathonInput: $input) {
      ...SurgeryMarathonFields
    }
  }
  ${SURGERY_MARATHON_FIELDS}
`;
