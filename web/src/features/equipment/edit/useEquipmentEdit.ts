import { useEffect, useState } from "react";
import { useEquipmentWithBatches, useUpdateEquipment } from "../../../api/equipment/hooks";
import type { UpdateEquipmentInput } from "../../../api/equipment/types";
import { EquipmentConverter } from "../data/EquipmentConverter";
import type { EquipmentFormValues } from "../data/equipmentSchema";

/** The equipment as form values, and its update; an unchanged photo is not sent again. */
export function useEquipmentEdit(id: string | undefined) {
  const query = useEquipmentWithBatches({ id: Number(id) }, { enabled: !!id, gcTime: 0 });
  const update = useUpdateEquipment({ onSuccess: () => void query.refetch() });
  const [defaultValues, setDefaultValues] = useState<EquipmentFormValues>();

  useEffect(() => {
    if (!query.data) return;
    let current = true;
    void EquipmentConverter.toFormFormat(query.data).then((values) => {
      if (current) setDefaultValues((known) => known ?? values);
    });
    return () => {
      current = false;
    };
  }, [query.data]);

  const handleSubmit = async (values: EquipmentFormValues) => {
    const input = EquipmentConverter.toApiFormat(values, Number(id)) as UpdateEquipmentInput;
    if (input.photo === defaultValues?.photo) delete input.photo;
    await update.mutateAsync({ input }).catch(() => undefined);
  };

  return {
    data: query.data,
    isFetching: query.isFetching,
    isFetched: query.isFetched,
    request: query,
    isPending: update.isPending,
    response: update,
    defaultValues,
    handleSubmit,
  };
}
