import type { Patient, Surgery } from "../../../api/fragments/patients";
import type { PatientFormValues } from "../records/patientForm";

/** What the registration's steps hand on: the typed values, then what the back-end created. */
export interface RegistrationShared {
  patientFormValues?: PatientFormValues;
  patient?: Patient;
  patientSurgery?: Surgery;
}
