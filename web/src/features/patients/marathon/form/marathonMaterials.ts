import type { SurgeryMarathon, SurgeryMarathonMaterial } from "../../../../api/fragments/surgeryMarathon";
import type { MarathonFormMaterial } from "./marathonForm";

const sameId = (a: unknown, b: unknown) => String(a) === String(b);

/** A form material counts as settled once processed or given a reason. */
const isSettled = (material: MarathonFormMaterial) => material.isProcessed || !!material.nonProcessedReason;

export interface MarathonMaterialLists {
  materials: MarathonFormMaterial[];
  qrCodeList: string[];
  processedMaterials: MarathonFormMaterial[];
  nonProcessedMaterials: MarathonFormMaterial[];
  pendingMaterials: SurgeryMarathonMaterial[];
  hasMaterials: boolean;
  hasPendingMaterials: boolean;
}

/** The lists the marathon steps show, from the form's materials and the current marathon. */
export function marathonMaterialLists(
  formMaterials: MarathonFormMaterial[] | null | undefined,
  marathon: SurgeryMarathon | null | undefined,
): MarathonMaterialLists {
  const materials = formMaterials ?? [];
  const pendingMaterials = (marathon?.materials ?? []).filter(
    (entry) => !materials.some((material) => sameId(material.id, entry.materialId) && isSettled(material)),
  );
  return {
    materials,
    qrCodeList: materials.map((material) => material.barcode).filter((code): code is string => !!code),
    processedMaterials: materials.filter((material) => material.isProcessed),
    nonProcessedMaterials: materials.filter((material) => !!material.nonProcessedReason),
    pendingMaterials,
    hasMaterials: materials.length > 0,
    hasPendingMaterials: pendingMaterials.length > 0,
  };
}

/** A marathon entry as a form material: its material record with the entry's id. */
export function entryMaterial(entry: SurgeryMarathonMaterial): Omit<MarathonFormMaterial, "isProcessed"> {
  return { ...(entry.material ?? {}), id: entry.material?.id ?? entry.materialId };
}

export const withoutMaterial = (materials: MarathonFormMaterial[], id: unknown) => materials.filter((material) => !sameId(material.id, id));
