import { useGqlMutation, type GqlMutationOptions } from "../client";
import type { SurgeryMarathon } from "../fragments/surgeryMarathon";
import type { InputVariables } from "../scalars";
import { FINISH_SURGERY_MARATHON, START_SURGERY_MARATHON } from "./documents";
import type { FinishSurgeryMarathonInput, StartSurgeryMarathonInput } from "./types";

export const useStartSurgeryMarathon = (options?: GqlMutationOptions<SurgeryMarathon, InputVariables<StartSurgeryMarathonInput>>) =>
  useGqlMutation<SurgeryMarathon, InputVariables<StartSurgeryMarathonInput>>(START_SURGERY_MARATHON, options);

export const useFinishSurgeryMarathon = (options?: GqlMutationOptions<SurgeryMarathon, InputVariables<FinishSurgeryMarathonInput>>) =>
  useGqlMutation<SurgeryMarathon, InputVariables<FinishSurgeryMarathonInput>>(FINISH_SURGERY_MARATHON, options);
