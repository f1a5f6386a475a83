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

/** Kits of the surgery room; the second is taken by another patient's surgery (`OTHER_SURGERY`). */
export const SURGERY_MATERIALS = [material(401, "KIT-401", "Kit Catarata Premium"), material(402, "KIT-402", "Kit Facoemulsificação")];
export const OTHER_PATIENT = "Maria das Dores";
const OTHER_SURGERY = { id: 77, patient: { name: OTHER_PATIENT } };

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

/** `count` waiting surgeries, each of a patient of its own (surgery ids from 300, patients from 500, "Paciente 1"…). @param {number} count */
export const waitingSurgeries = (count) =>
  Array.from({ length: count }, (_, index) =>
    waitingSurgery({
      id: 300 + index,
      patientId: 500 + index,
      patient: patientRecord({ id: 500 + index, name: `Paciente ${index + 1}`, pendingSurgery: undefined, lastSurgery: undefined }),
    }),
  );

/**
 * Installs the surgical-process operations on `backend`; returns the state: the `surgeries`,
 * the material ids in use by another surgery (`inUse`), those attached to each surgery id
 * (`attached`, which `Surgery` lists), `takenMeanwhile`, material ids another surgery takes
 * between their look-up and their attachment, and `failNext`, a set of operation names
 * whose next request fails once with a server error. As the real back-end does, the material
 * look-up refuses a material that a surgery holds unless that surgery is the one it is told to
 * ignore (`ignoreSurgeryId`).
 * @param {any} backend @param {{ surgeries?: any[] }} [options]
 */
export function installSurgeryBackend(backend, { surgeries = [waitingSurgery()] } = {}) {
  const state = {
    surgeries: surgeries.map((s) => ({ ...s })),
    inUse: new Set([402]),
    takenMeanwhile: new Set(),
    failNext: new Set(),
    attached: new Map(),
    clock: 0,
  };
  const stamp = () => `2026-12-15T1${state.clock++}:00:00.000Z`;
  const byId = (id) => state.surgeries.find((s) => s.id === id);
  const failure = (operation) => {
    if (!state.failNext.delete(operation)) return undefined;
    return { errors: [errorEntry(`${operation} refused`, "INTERNAL_SERVER_ERROR", `EXC-${operation.toUpperCase()}`)] };
  };
  /** The page the request asks for, as the real back-end cuts it. */
  const page = (rows, /** @type {{ skip?: number | null, take?: number | null }} */ variables = {}) => {
    const skip = variables.skip ?? 0;
    return { total: rows.length, list: rows.slice(skip, skip + (variables.take ?? rows.length)) };
  };
  const live = () => state.surgeries.filter((s) => !s.isCancelled);
  const update = (id, changes) => {
    const surgery = byId(id);
    if (!surgery) return undefined;
    Object.assign(surgery, changes);
    return surgery;
  };
  const notFound = () => ({ errors: [errorEntry("Surgery not found", "NOT_FOUND", "EXC-NF")] });
  const unknownCode = () => ({ errors: [errorEntry("QR code not found", "UNEXISTING_QR_CODE", "EXC-QR")] });
  /** The surgery holding a material, as the refusal names it; none when the material is free. */
  const holder = (materialId) => {
    if (state.inUse.has(materialId)) return OTHER_SURGERY;
    const [surgeryId] = [...state.attached].find(([, ids]) => ids.includes(materialId)) ?? [];
    return surgeryId === undefined ? undefined : { id: surgeryId, patient: { name: byId(surgeryId)?.patient?.name ?? "" } };
  };
  /** The refusal of a material another surgery holds; the look-up's names the material too. */
  const inUse = (surgery, material = undefined) => ({
    errors: [errorEntry("Material in use", "SURGERY_MATERIAL_IN_USE", "EXC-INUSE", material ? { material, surgery } : { surgery })],
  });

  const answers = {
    Doctors: () => ({ data: { doctors: DOCTORS } }),
    Users: () => ({ data: { users: STAFF } }),
    PendingSurgeriesWithPagination: ({ variables }) => ({
      data: {
        pendingSurgeriesWithPagination: page(
          live().filter((s) => !s.dischargedAt),
          variables,
        ),
      },
    }),
    FinishedSurgeriesWithPagination: ({ variables }) => ({
      data: {
        finishedSurgeriesWithPagination: page(
          live().filter((s) => s.finishedAt),
          variables,
        ),
      },
    }),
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
      return found ? { data: { material: found } } : unknownCode();
    },
    AvailableMaterial: ({ variables }) => {
      const found = SURGERY_MATERIALS.find((m) => m.barcode === variables.barcode);
      if (!found) return unknownCode();
      const surgery = holder(found.id);
      if (surgery && surgery.id !== variables.ignoreSurgeryId) return inUse(surgery, found);
      return { data: { availableMaterial: found } };
    },
    StartSurgery: ({ variables }) =>
      failure("StartSurgery") ?? { data: { startSurgery: update(variables.id, { startedAt: stamp(), status: "IN_PROGRESS" }) ?? null } },
    AddMaterialToSurgery: ({ variables }) => {
      const refused = failure("AddMaterialToSurgery");
      if (refused) return refused;
      if (state.takenMeanwhile.delete(variables.materialId)) state.inUse.add(variables.materialId);
      const surgery = holder(variables.materialId);
      if (surgery && surgery.id !== variables.id) return inUse(surgery);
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
