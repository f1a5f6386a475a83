import { useMemo, type ReactNode } from "react";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import { sectionFilterProps } from "./sectionRules";

/** The one list filter over both sections of the surgery or triage screen. */
export function PatientSectionsProvider({ children }: { children: ReactNode }) {
  const props = useMemo(sectionFilterProps, []);
  return <FilterProvider {...props}>{children}</FilterProvider>;
}
