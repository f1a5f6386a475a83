import { useCallback } from "react";
import type { ApiError } from "../../../../api/client";
import type { MaterialFull } from "../../../../api/fragments/materials";
import { useMaterial } from "../../../../api/materials/hooks";
import type { MaterialVariables } from "../../../../api/materials/types";
import { usePatientByBarcode } from "../../../../api/patients/hooks";
import type { StockLookupResult } from "./stockViewPath";

const NO_MATERIAL_CODES = new Set(["UNEXISTING_QR_CODE", "NOT_FOUND"]);

interface LookupHandlers {
  onSuccess: (result: StockLookupResult) => void;
  onError: (error: ApiError) => void;
}

/** The material look-up of a reading step that falls back to a patient's wristband when no material has the code. */
export function useMaterialOrPatientLookup() {
  const material = useMaterial();
  const patient = usePatientByBarcode();
  const { mutate: findMaterial } = material;
  const { mutate: findPatient } = patient;
  const mutate = useCallback(
    (variables: MaterialVariables, { onSuccess, onError }: LookupHandlers) => {
      const tryPatient = () =>
        findPatient({ barcode: variables.barcode ?? "" }, { onSuccess: (found) => onSuccess(found ? { type: "patient", data: found } : null), onError });
      findMaterial(variables, {
        onSuccess: (found: MaterialFull | null) => (found ? onSuccess({ type: "material", data: found }) : tryPatient()),
        onError: (error) => (NO_MATERIAL_CODES.has(error.code) ? tryPatient() : onError(error)),
      });
    },
    [findMaterial, findPatient],
  );
  return { ...material, mutate };
}
