import type { MaterialFull } from "../../../../api/fragments/materials";
import type { Patient } from "../../../../api/fragments/patients";

export type StockLookupResult = { type: "material"; data: MaterialFull } | { type: "patient"; data: Pick<Patient, "id"> } | null | undefined;

/** Where a code's record is shown: the patient's page, or the material's details page under "/stock-view/". */
export function stockViewPath(result: StockLookupResult): string | undefined {
  if (!result) return undefined;
  if (result.type === "patient") return `/patient/view/${result.data.id}`;
  const { referenceId, materialType, id } = result.data;
  const code = materialType?.code;
  if (referenceId === null || referenceId === undefined || !code) return undefined;
  return `/stock-view/${code.replace(/_/g, "-").toLowerCase()}/${referenceId}/${id}`;
}
