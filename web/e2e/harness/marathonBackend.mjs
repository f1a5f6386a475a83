// The surgical-marathon half of the fake back-end, keeping state across requests: no marathon →
// one in transportation (its materials on their way) → started (received or lost) → finished
// (dispatched or not, with a date and a target unit). The polled current marathon follows it.
import { errorEntry } from "../fake-backend/server.mjs";

export const UNITS = [
  { id: 1, name: "Hospital Central", code: "SURGERY_ROOM" },
  { id: 2, name: "Unidade Norte", code: "SURGERY_ROOM" },
  { id: 3, name: "Unidade Sul", code: "SURGERY_ROOM" },
];

const material = (id, barcode, name, itemsCount = 4) => ({
  id,
  barcode,
  name,
  photo: null,
  itemsCount,
  materialType: { id: 1, name: "Kit", code: "KIT" },
  status: { id: 1, name: "Estéril", code: "STERILE", variant: "SUCCESS" },
  location: { id: 9, name: "CME", code: "STERILIZATION" },
});

export const MARATHON_MATERIALS = [
  material(301, "KIT-301", "Kit Catarata"),
  material(302, "KIT-302", "Kit Pterígio"),
  material(303, "KIT-303", "Kit Vitrectomia"),
  material(304, "KIT-304", "Kit Avulso"),
  material(305, "KIT-305", "Kit Reserva"),
];

/** A marathon entry of one of `MARATHON_MATERIALS`, with its flags. */
export const marathonEntry = (materialId, flags = {}) => ({
  materialId,
  isReceived: null,
  nonReceivedReason: null,
  isDispatched: null,
  nonDispatchedReason: null,
  material: MARATHON_MATERIALS.find((m) => m.id === materialId),
  ...flags,
});

/**
 * A marathon record as a seed.
 * @param {{ id?: number, location?: any, startedAt?: string | null, finishedAt?: string | null, dispatchDate?: string | null, materials?: any[], previousMarathon?: any, surgeriesCount?: number }} [record]
 */
export function marathonRecord({
  id = 40,
  location = UNITS[0],
  startedAt = null,
  finishedAt = null,
  dispatchDate = null,
  materials = [],
  previousMarathon = null,
  surgeriesCount = 0,
} = {}) {
  return { id, location, startedAt, finishedAt, dispatchDate, materials, previousMarathon, surgeriesCount, startedByUser: null, finishedByUser: null };
}

/**
 * Installs the marathon operations on `backend`; returns the state (its `current` marathon, the
 * `failNext` switch, which makes the next start or finish fail once, and `answerDelayMs`, how long
 * a start or finish takes to answer).
 * @param {any} backend @param {{ current?: any, materials?: any[] }} [options]
 */
export function installMarathonBackend(backend, { current = null, materials = MARATHON_MATERIALS } = {}) {
  const state = { current, failNext: false, answerDelayMs: 0, clock: 0 };
  const stamp = () => `2026-12-15T1${state.clock++}:30:00.000Z`;
  const byCode = (code) => materials.find((m) => m.barcode === String(code).toUpperCase());
  const failure = () => {
    if (!state.failNext) return undefined;
    state.failNext = false;
    return { errors: [errorEntry("Marathon refused", "INTERNAL_SERVER_ERROR", "EXC-MARATHON")] };
  };
  const entryOf = (materialId) => state.current?.materials?.find((entry) => entry.materialId === materialId);
  /** The sent entries over the marathon's own (a material outside it joins): the flags and reasons as sent. */
  const settle = (sent = []) =>
    sent.map(({ materialId, ...flags }) => ({
      ...(entryOf(materialId) ?? marathonEntry(materialId)),
      material: materials.find((m) => m.id === materialId),
      ...flags,
    }));

  const answers = {
    Configs: () => ({ data: { configs: {} } }),
    CurrentSurgeryMarathon: () => ({ data: { currentSurgeryMarathon: state.current } }),
    Locations: () => ({ data: { locations: UNITS } }),
    Material: ({ variables }) => {
      const found = byCode(variables.barcode);
      if (!found) return { errors: [errorEntry("QR code not found", "UNEXISTING_QR_CODE", "EXC-QR")] };
      return { data: { material: found } };
    },
    MaterialsWithPagination: ({ variables }) => {
      const excluded = variables.where?.id?.notIn ?? [];
      const term = variables.where?.name?.contains?.toLowerCase();
      const rows = materials.filter((m) => !excluded.includes(m.id) && (!term || m.name.toLowerCase().includes(term)));
      const skip = variables.skip ?? 0;
      return { data: { materialsWithPagination: { total: rows.length, list: rows.slice(skip, skip + (variables.take ?? 12)) } } };
    },
    StartSurgeryMarathon: ({ variables }) => {
      const refused = failure();
      if (refused) return refused;
      const { locationId, materials: sent } = variables.input;
      const received = settle(sent);
      const base = state.current ?? marathonRecord({ id: 41 });
      state.current = { ...base, location: UNITS.find((u) => u.id === locationId) ?? base.location, startedAt: stamp(), materials: received };
      return { data: { startSurgeryMarathon: state.current }, delayMs: state.answerDelayMs };
    },
    FinishSurgeryMarathon: ({ variables }) => {
      const refused = failure();
      if (refused) return refused;
      const { dispatchDate, materials: sent } = variables.input;
      state.current = { ...state.current, finishedAt: stamp(), dispatchDate, materials: settle(sent) };
      return { data: { finishSurgeryMarathon: state.current }, delayMs: state.answerDelayMs };
    },
  };
  for (const [operation, answer] of Object.entries(answers)) backend.seed(operation, answer);
  return state;
}
