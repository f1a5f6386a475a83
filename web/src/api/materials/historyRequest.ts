import type { DocumentNode } from "graphql";
import type { Variables } from "../client";
import type { ExtendedListVariables, FilterObject } from "../scalars";
import { MATERIAL_HISTORIES, MATERIAL_HISTORIES_WITHOUT_MATERIAL } from "./documents";

/** The request a material's history tab makes: which document, with which variables, and whether at all. */
export interface MaterialHistoriesRequest {
  document: DocumentNode;
  variables: Variables;
  enabled: boolean;
}

/**
 * The list's search condition `name` is not sent; `materialId` joins `where`. A respiratory kit's
 * history (`include.respiratoryKit` exactly true) is read without the material, and `include` is
 * then not sent. Nothing is sent for an identifier that is not a number above 0.
 */
export function materialHistoriesRequest(materialId: unknown, params: ExtendedListVariables = {}): MaterialHistoriesRequest {
  const { where, include, ...rest } = params;
  const { name: _search, ...conditions } = (where ?? {}) as FilterObject;
  const withoutMaterial = isObject(include) && include.respiratoryKit === true;
  const variables: Variables = { ...rest, where: { ...conditions, materialId } };
  if (!withoutMaterial && include !== undefined) variables.include = include;
  return {
    document: withoutMaterial ? MATERIAL_HISTORIES_WITHOUT_MATERIAL : MATERIAL_HISTORIES,
    variables,
    enabled: typeof materialId === "number" && materialId > 0,
  };
}

function isObject(value: unknown): value is Record<string, unknown> {
  return value !== null && typeof value === "object" && !Array.isArray(value);
}
