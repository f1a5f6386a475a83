import { gql } from "graphql-tag";
import { useGqlQuery, type GqlQueryOptions } from "../client";
import { SURGERY_MARATHON_FIELDS, type SurgeryMarathon } from "../fragments/surgeryMarathon";
import type { TotemConfig } from "../../app/config/totemConfig";

export const CONFIGS = gql`
  query Configs {
    configs
  }
`;

export const CURRENT_SURGERY_MARATHON = gql`
  query CurrentSurgeryMarathon {
    currentSurgeryMarathon {
      ...SurgeryMarathonFields
    }
  }
  ${SURGERY_MARATHON_FIELDS}
`;

export const useConfigs = (options?: GqlQueryOptions<TotemConfig | null>) => useGqlQuery<TotemConfig | null>(CONFIGS, {}, options);

export const useCurrentSurgeryMarathon = (options?: GqlQueryOptions<SurgeryMarathon | null>) =>
  useGqlQuery<SurgeryMarathon | null>(CURRENT_SURGERY_MARATHON, {}, options);
