import { useState } from "react";
import type { MaterialFull } from "../../../api/fragments/materials";
import type { Surgery } from "../../../api/fragments/patients";
import { useMaterial } from "../../../api/materials/hooks";
import { useActiveSurgeryByPatientBarcode } from "../../../api/surgery/hooks";

/** Why a read code opened no patient: a material's code (the material kept) or an unknown patient code. */
export type CodeRefusal = { kind: "material"; material: MaterialFull } | { kind: "patientNotFound" };

/**
 * A wristband code turned into the patient's active surgery. A code the back-end does not resolve
 * is looked up as a material, so a kit's label read by mistake is told apart from an unknown patient.
 */
export function useSurgeryCodeLookup(onSurgery: (surgery: Surgery | null) => void) {
  const surgeryLookup = useActiveSurgeryByPatientBarcode();
  const materialLookup = useMaterial();
  const [refusal, setRefusal] = useState<CodeRefusal>();

  const lookUp = async (barcode: string) => {
    let surgery: Surgery | null;
    try {
      surgery = await surgeryLookup.mutateAsync({ barcode });
    } catch {
      const material = await materialLookup.mutateAsync({ barcode, allowRestrictedTypes: true }).catch(() => null);
      setRefusal(material ? { kind: "material", material } : { kind: "patientNotFound" });
      return;
    }
    onSurgery(surgery);
  };

  return { lookUp, refusal, closeRefusal: () => setRefusal(undefined), isLookingUp: surgeryLookup.isPending || materialLookup.isPending };
}
