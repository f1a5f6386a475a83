import { useCallback, useMemo } from "react";
import { useSessionContext } from "../../../../app/session/sessionContext";
import type { MaterialRecord } from "../../../../ui/cards/materialRecord";
import { useFormContext } from "../../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../../ui/form/setValueOptions";
import type { MarathonFormMaterial, MarathonFormValues } from "./marathonForm";
import { marathonMaterialLists, withoutMaterial } from "./marathonMaterials";

type AnyMaterial = MaterialRecord & { id?: number | string | null };

/** The marathon form's materials, what is still pending of the current marathon, and the operations on them. */
export function useMarathonMaterials() {
  const { form } = useFormContext<MarathonFormValues>();
  const { currentSurgeryMarathon } = useSessionContext();
  const formMaterials = form.watch("materials");
  const lists = useMemo(() => marathonMaterialLists(formMaterials, currentSurgeryMarathon), [formMaterials, currentSurgeryMarathon]);

  const append = useCallback(
    (added: MarathonFormMaterial[]) => form.setValue("materials", [...(form.getValues("materials") ?? []), ...added], DEFAULT_SET_VALUE_OPTIONS),
    [form],
  );
  const addMaterial = useCallback((material: AnyMaterial) => append([{ ...material, id: material.id ?? "", isProcessed: true }]), [append]);
  const addMaterialsBatch = useCallback(
    (materials: AnyMaterial[]) => append(materials.map((material) => ({ ...material, id: material.id ?? "", isProcessed: true }))),
    [append],
  );
  const addNonProcessedMaterial = useCallback(
    (material: AnyMaterial, reason: string) => append([{ ...material, id: material.id ?? "", isProcessed: false, nonProcessedReason: reason }]),
    [append],
  );
  const removeMaterial = useCallback(
    (id: unknown) => form.setValue("materials", withoutMaterial(form.getValues("materials") ?? [], id), DEFAULT_SET_VALUE_OPTIONS),
    [form],
  );
  return { ...lists, addMaterial, addMaterialsBatch, addNonProcessedMaterial, removeMaterial };
}
