import { createContext, useContext } from "react";
import type { SurgeryStartState } from "../surgeryPlaces";

/** The patient the wizard records, as the surgery screen handed it over; nothing when opened directly. */
export const SurgeryStartContext = createContext<Partial<SurgeryStartState>>({});

export const useSurgeryStartContext = () => useContext(SurgeryStartContext);
