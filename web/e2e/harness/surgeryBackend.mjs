// The surgical-process half of the fake back-end, keeping state across requests: a surgery waits
// (its triage pending or done) → started → materials attached → finished → discharged, or is
// cancelled before it starts. Both sections and the wristband look-up follow that state.
import { errorEntry } from "../fake-backend/server.mjs";
import { medicalRecord, patientRecord, surgeryRecord } from "./patients.mjs";

export const DOCTORS = [
  { id: 70, name: "Dra. Helena Prado" },
  { id: 71, name: "Dr. Otávio Reis" },
];

export const STAFF = [
  { id: 80, name: "Ana Souza" },
  { id: 81, name: "Bruno Lima" },
  { id: 82, name: "Carla Dias" },
];

const material = (id, barcode, name) => ({
  id,
  barcode,
  name,
  photo: null,
  itemsCount: 6,
  materialType: { id: 1, name: "Kit", code: "KIT" },
  status: { id: 1, name: "Estéril", code: "STERILE", variant: "SUCCESS" },
  location: { id: 9, name: "Centro cirúrgico", code: "SURGERY_ROOM" },
});

/** Kits of the surgery room; the second is taken by another patient's surgery. */
export const SURGERY_MATERIALS = [material(401, "KIT-401", "Kit Catarata Premium"), material(402, "KIT-402", "Kit Facoemulsificação")];
export const OTHER_PATIENT = "Maria das Dores";

/** A triage as `TriageCommonFields` answers it: done, with the record and one observation, unless `extra` says otherwise. */
export const triageOf = (extra = {}) => ({
  id: 12,
  status: "FINISHED",
  patientId: 5,
  startedAt: "2026-12-15T09:10:00.000Z",
  finishedAt: "2026-12-15T09:20:00.000Z",
  createdAt: "2026-12-15T09:00:00.000Z",
  medicalRecord: medicalRecord({ hasDiabetes: false, hasHypertension: true }),
  observations: [{ id: 91, observation: "Paciente ansioso", photo: null, triageId: 12, createdAt: "2026-12-15T09:15:00.000Z" }],
  ...extra,
});

/** A surgery of the screen with its patient and triage. */
export const waitingSurgery = (extra = {}) =>
  surgeryRecord({ triage: triageOf(), patient: patientRecord({ pendingSurgery: undefined, lastSurgery: undefined }), ...extra });

/**
 * Installs the surgical-process operations on `backend`; returns the state: the `surgeries`,
 * the material ids in use by another surgery (`inUse`), those attached to each surgery id
 * (`attached`, which `Surgery` lists), and `failNext`, a set of operation names
 * whose next request fails once with a server error.
 * @param {any} backend @param {{ surgeries?: any[] }} [options]
 */
export function installSurgeryBackend(backend, { surgeries = [waitingSurgery()] } = {}) {
  const state = { surgeries: surgeries.map((s) => ({ ...s })), inUse: new Set([402]), failNext: new Set(), attached: new Map(), clock: 0 };
  const stamp = () => `2026-12-15T1${state.clock++}:00:00.000Z`;
  const byId = (id) => state.surgeries.find((s) => s.id === id);
  const failure = (operation) => {
    if (!state.failNext.delete(operation)) return undefined;
    return { errors: [errorEntry(`${operation} refused`, "INTERNAL_SERVER_ERROR", `EXC-${operation.toUpperCase()}`)] };
  };
  const page = (rows) => ({ total: rows.length, list: rows });
  const live = () => state.surgeries.filter((s) => !s.isCancelled);
  const update = (id, changes) => {
    const surgery = byId(id);
    if (!surgery) return undefined;
    Object.assign(surgery, changes);
    return surgery;
  };
  const notFound = () => ({ errors: [errorEntry("Surgery not found", "NOT_FOUND", "EXC-NF")] });

  const answers = {
    Doctors: () => ({ data: { doctors: DOCTORS } }),
    Users: () => ({ data: { users: STAFF } }),
    PendingSurgeriesWithPagination: () => ({ data: { pendingSurgeriesWithPagination: page(live().filter((s) => !s.dischargedAt)) } }),
    FinishedSurgeriesWithPagination: () => ({ data: { finishedSurgeriesWithPagination: page(live().filter((s) => s.finishedAt)) } }),
    ActiveSurgeryByPatientBarcode: ({ variables }) => {
      const found = live().find((s) => s.patient?.barcode === variables.barcode && !s.dischargedAt);
      return found ? { data: { activeSurgeryByPatientBarcode: found } } : notFound();
    },
    Surgery: ({ variables }) => {
      const surgery = byId(variables.id);
      const materials = (state.attached.get(variables.id) ?? []).map((id) => SURGERY_MATERIALS.find((m) => m.id === id));
      return { data: { surgery: surgery ? { ...surgery, materials } : null } };
    },
    Material: ({ variables }) => {
      const found = SURGERY_MATERIALS.find((m) => m.barcode === variables.barcode);
      return found ? { data: { material: found } } : { errors: [errorEntry("QR code not found", "UNEXISTING_QR_CODE", "EXC-QR")] };
    },
    AvailableMaterial: ({ variables }) => {
      const found = SURGERY_MATERIALS.find((m) => m.barcode === variables.barcode);
      return found ? { data: { availableMaterial: found } } : { errors: [errorEntry("QR code not found", "UNEXISTING_QR_CODE", "EXC-QR")] };
    },
    StartSurgery: ({ variables }) =>
      failure("StartSurgery") ?? { data: { startSurgery: update(variables.id, { startedAt: stamp(), status: "IN_PROGRESS" }) ?? null } },
    AddMaterialToSurgery: ({ variables }) => {
      const refused = failure("AddMaterialToSurgery");
      if (refused) return refused;
      if (state.inUse.has(variables.materialId)) {
        return { errors: [errorEntry("Material in use", "SURGERY_MATERIAL_IN_USE", "EXC-INUSE", { surgery: { id: 77, patient: { name: OTHER_PATIENT } } })] };
      }
      const attached = state.attached.get(variables.id) ?? [];
      state.attached.set(variables.id, [...attached, variables.materialId]);
      return { data: { addMaterialToSurgery: update(variables.id, { materialsCount: attached.length + 1 }) ?? null } };
    },
    FinishSurgery: ({ variables }) =>
      failure("FinishSurgery") ?? { data: { finishSurgery: update(variables.input.id, { finishedAt: stamp(), status: "FINISHED" }) ?? null } },
    DischargeSurgery: ({ variables }) =>
      failure("DischargeSurgery") ?? {
        data: {
          dischargeSurgery:
            update(variables.input.id, {
              dischargedAt: stamp(),
              dischargeCompanion: variables.input.dischargeCompanion,
              dischargeSignature: "uploads/signatures/30.png",
            }) ?? null,
        },
      },
    CancelSurgery: ({ variables }) =>
      failure("CancelSurgery") ?? { data: { cancelSurgery: update(variables.input.id, { isCancelled: true, status: "CANCELLED" }) ?? null } },
  };
  for (const [operation, answer] of Object.entries(answers)) backend.seed(operation, answer);
  return state;
}
