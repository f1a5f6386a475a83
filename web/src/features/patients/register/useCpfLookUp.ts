import { useEffect, useState } from "react";
import type { Patient } from "../../../api/fragments/patients";
import { usePatient } from "../../../api/patients/hooks";
import { CPF_DIGITS, onlyDigits } from "../../../ui/patients/cpf";

/** The active patient of a fully typed CPF (never the edited patient's own), held until forgotten. */
export function useCpfLookUp(cpf: string, currentEditingCpf: string, onFetchCpf?: (isFetching: boolean) => void) {
  const digits = onlyDigits(cpf);
  const enabled = digits.length === CPF_DIGITS && digits !== onlyDigits(currentEditingCpf);
  const query = usePatient({ cpf: digits, isActive: true }, { enabled, retry: false, staleTime: 0, gcTime: 0 });
  const [found, setFound] = useState<Patient | null>(null);
  const fetching = enabled && query.isFetching;

  useEffect(() => {
    onFetchCpf?.(fetching);
  }, [fetching, onFetchCpf]);

  useEffect(() => {
    if (!enabled || query.isFetching || !query.isSuccess) return;
    const answer = query.data ?? null;
    setFound((held) => (answer?.id === held?.id ? held : answer));
  }, [enabled, query.isFetching, query.isSuccess, query.data, query.dataUpdatedAt]);

  return { found, isIdle: !fetching, forget: () => setFound(null) };
}
