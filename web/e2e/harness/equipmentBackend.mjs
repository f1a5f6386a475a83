// The equipment and batch half of the fake back-end, keeping state across requests: equipment
// registered, edited and deleted; batches PENDING → period → cycle finished (CLEANING) →
// SUCCESS / FAILURE → redone (the failed one marked retried). Materials read by code are
// refused while they sit in a batch being cleaned or a failed batch not yet redone.
import { errorEntry } from "../fake-backend/server.mjs";

export const STERILIZATION_TYPES = [
  { id: 1, name: "Vapor" },
  { id: 2, name: "Plasma" },
];
export const TEST_TYPES = [
  { id: 1, name: "Biológico" },
  { id: 2, name: "Químico" },
];
export const TEST_RESULTS = [
  { id: 11, name: "Negativo", testTypeId: 1 },
  { id: 12, name: "Positivo", testTypeId: 1 },
  { id: 21, name: "Aprovado", testTypeId: 2 },
];
export const TEST_ROUTINES = [
  { id: 1, name: "Bowie-Dick" },
  { id: 2, name: "Teste de vazio" },
];
export const BATCH_STATUSES = [
  { id: 1, name: "Pendente", code: "PENDING" },
  { id: 2, name: "Limpeza", code: "CLEANING" },
  { id: 3, name: "Sucesso", code: "SUCCESS" },
  { id: 4, name: "Falha", code: "FAILURE" },
];

const material = (id, barcode, name, code) => ({
  id,
  barcode,
  name,
  photo: null,
  materialType: { id: code === "KIT" ? 1 : 2, name: code, code },
  reference: code === "KIT" ? { kitItems: [{ id: 1 }, { id: 2 }] } : null,
});

export const MATERIALS = [
  material(101, "KIT-1", "Kit Laparotomia", "KIT"),
  material(102, "KIT-2", "Kit Cesárea", "KIT"),
  material(201, "ITEM-1", "Pinça Kelly", "ITEM"),
  material(103, "KIT-BUSY", "Kit Ortopedia", "KIT"),
];

export const AUTOCLAVE_A = {
  id: 3,
  name: "Autoclave A",
  license: "555",
  photo: null,
  lastBatch: 40,
  createdAt: "2026-11-01T09:00:00.000Z",
  sterilizationType: STERILIZATION_TYPES[0],
};
export const AUTOCLAVE_B = {
  id: 4,
  name: "Autoclave B",
  license: "777",
  photo: null,
  lastBatch: 10,
  createdAt: "2026-11-02T09:00:00.000Z",
  sterilizationType: STERILIZATION_TYPES[1],
};

/**
 * A batch record as a seed: `materialIds` are the ids of `MATERIALS`.
 * @param {{ id: number, batch: number, equipmentId?: number, status?: string, materialIds?: number[], createdAt?: string, [member: string]: any }} record
 */
export function batchRecord({ id, equipmentId = AUTOCLAVE_A.id, batch, status = "PENDING", materialIds = [], createdAt, ...rest }) {
  return {
    id,
    equipmentId,
    batch,
    status,
    materialIds,
    createdAt: createdAt ?? `2026-12-0${(id % 9) + 1}T10:00:00.000Z`,
    startDate: null,
    endDate: null,
    expirationDate: null,
    isCycleFinished: false,
    isSuccess: null,
    isRetried: false,
    reason: null,
    previousBatchId: null,
    testRoutine: null,
    photos: [],
    ...rest,
  };
}

const byCreatedAt = (direction) => (a, b) => (direction === "asc" ? 1 : -1) * String(a.createdAt).localeCompare(String(b.createdAt));

/** Installs the equipment operations on `backend`; returns the state for assertions. */
export function installEquipmentBackend(backend, { equipments = [AUTOCLAVE_A, AUTOCLAVE_B], batches = [], materials = MATERIALS } = {}) {
  const state = { equipments: equipments.map((e) => ({ ...e })), batches: batches.map((b) => ({ ...b })), nextEquipmentId: 50, nextBatchId: 500, clock: 0 };
  const equipmentOf = (id) => state.equipments.find((e) => e.id === Number(id));
  const batchesOf = (equipmentId) => state.batches.filter((b) => b.equipmentId === Number(equipmentId));
  const materialView = (b) =>
    b.materialIds.map((materialId, index) => ({ id: b.id * 100 + index, sequence: index + 1, material: materials.find((m) => m.id === materialId) }));
  const batchView = (b) =>
    b && {
      ...b,
      equipment: equipmentOf(b.equipmentId),
      materials: materialView(b),
      photos: b.photos.map((path, index) => ({ id: index + 1, equipmentBatchId: b.id, path })),
    };
  const equipmentView = (e, take) => {
    if (!e) return null;
    const sorted = batchesOf(e.id).sort(byCreatedAt("desc")).map(batchView);
    return { ...e, lastEquipmentBatch: sorted[0] ?? null, equipmentBatches: take ? sorted.slice(0, take) : sorted };
  };
  /** @param {any[]} list @param {{ where?: any, orderBy?: any, skip?: number, take?: number }} variables */
  const filtered = (list, { where = {}, orderBy = { createdAt: "desc" }, skip = 0, take = 12 } = {}) => {
    let rows = list;
    if (where.batch?.contains) rows = rows.filter((b) => String(b.batch).includes(where.batch.contains));
    if (where.status?.in) rows = rows.filter((b) => where.status.in.includes(b.status));
    if (where.testRoutineId?.in) rows = rows.filter((b) => where.testRoutineId.in.includes(b.testRoutine?.id));
    if (where.equipmentId?.in) rows = rows.filter((b) => where.equipmentId.in.includes(b.equipmentId));
    rows = [...rows].sort(byCreatedAt(orderBy.createdAt ?? "desc"));
    return { total: rows.length, list: rows.slice(skip, skip + take).map(batchView) };
  };
  const stamp = () => `2026-12-15T12:${String(10 + state.clock++).padStart(2, "0")}:00.000Z`;

  const answers = {
    Configs: () => ({ data: { configs: state.serverConfig ?? {} } }),
    SterilizationTypes: { data: { sterilizationTypes: STERILIZATION_TYPES } },
    TestTypes: { data: { testTypes: TEST_TYPES } },
    TestResults: ({ variables }) => ({
      data: { testResults: TEST_RESULTS.filter((r) => !variables.where?.testTypeId || r.testTypeId === variables.where.testTypeId) },
    }),
    TestRoutines: { data: { testRoutines: TEST_ROUTINES } },
    EquipmentBatchStatuses: { data: { equipmentBatchStatuses: BATCH_STATUSES } },
    EquipmentsLight: () => ({ data: { equipments: state.equipments.map(({ id, name }) => ({ id, name })) } }),
    EquipmentsWithPagination: ({ variables }) => {
      let rows = state.equipments;
      if (variables.where?.sterilizationTypeId?.in) rows = rows.filter((e) => variables.where.sterilizationTypeId.in.includes(e.sterilizationType?.id));
      return {
        data: { equipmentsWithPagination: { total: rows.length, list: rows.slice(variables.skip ?? 0, (variables.skip ?? 0) + (variables.take ?? 12)) } },
      };
    },
    Equipment: ({ variables }) => ({ data: { equipment: equipmentView(equipmentOf(variables.id)) } }),
    EquipmentWithBatches: ({ variables }) => ({ data: { equipment: equipmentView(equipmentOf(variables.id), variables.batchInclude?.take) } }),
    Batch: ({ variables }) => {
      const e = equipmentOf(variables.id);
      const last = batchesOf(variables.id).sort(byCreatedAt("desc"))[0];
      return { data: { batch: e ? { batch: last?.batch ?? e.lastBatch, sterilizationType: e.sterilizationType } : null } };
    },
    EquipmentBatch: ({ variables }) => ({ data: { equipmentBatch: batchView(state.batches.find((b) => b.id === variables.id)) ?? null } }),
    EquipmentBatchesWithPagination: ({ variables }) => ({ data: { equipmentBatchesWithPagination: filtered(state.batches, variables) } }),
    BatchesByEquipmentWithPagination: ({ variables }) => ({ data: { batchesByEquipmentWithPagination: filtered(batchesOf(variables.id), variables) } }),
    CreateEquipment: ({ variables }) => {
      const { sterilizationTypeId, ...input } = variables.input;
      const created = {
        id: state.nextEquipmentId++,
        ...input,
        createdAt: stamp(),
        sterilizationType: STERILIZATION_TYPES.find((s) => s.id === sterilizationTypeId),
      };
      state.equipments.push(created);
      return { data: { createEquipment: { ...created, sterilizationTypeId } } };
    },
    UpdateEquipment: ({ variables }) => {
      const { id, sterilizationTypeId, ...input } = variables.input;
      const known = equipmentOf(id);
      Object.assign(known, input, sterilizationTypeId ? { sterilizationType: STERILIZATION_TYPES.find((s) => s.id === sterilizationTypeId) } : {});
      return { data: { updateEquipment: { id, name: known.name } } };
    },
    DeleteEquipment: ({ variables }) => {
      const known = equipmentOf(variables.id);
      state.equipments = state.equipments.filter((e) => e !== known);
      return { data: { deleteEquipment: { id: known.id, name: known.name } } };
    },
    CreateEquipmentBatch: ({ variables }) => {
      const { equipmentId, batch, materialIds = [], previousBatchId, testRoutineId } = variables.input;
      const created = batchRecord({
        id: state.nextBatchId++,
        equipmentId,
        batch,
        materialIds,
        createdAt: stamp(),
        previousBatchId: previousBatchId ?? null,
        testRoutine: TEST_ROUTINES.find((r) => r.id === testRoutineId) ?? null,
      });
      state.batches.push(created);
      const previous = state.batches.find((b) => b.id === previousBatchId);
      if (previous) previous.isRetried = true;
      return { data: { createEquipmentBatch: { id: created.id } } };
    },
    UpdateBatchPeriod: ({ variables }) => {
      const known = state.batches.find((b) => b.id === variables.input.id);
      Object.assign(known, { startDate: variables.input.startDate, endDate: variables.input.endDate, isCycleFinished: true, status: "CLEANING" });
      return { data: { updateBatchPeriod: { id: known.id } } };
    },
    UpdateBatchStatus: ({ variables }) => {
      const { id, isSuccess, reason, photos = [] } = variables.input;
      const known = state.batches.find((b) => b.id === id);
      Object.assign(known, { isSuccess, reason, status: isSuccess ? "SUCCESS" : "FAILURE", photos: photos.map((p) => p.path) });
      return { data: { updateBatchStatus: { id } } };
    },
    MaterialDetailsByBarcode: ({ variables }) => {
      const found = materials.find((m) => m.barcode === variables.barcode.toUpperCase());
      if (!found) return { errors: [errorEntry("QR code not found", "UNEXISTING_QR_CODE", "EXC-QR")] };
      const holder = state.batches.filter((b) => b.materialIds.includes(found.id)).sort(byCreatedAt("desc"))[0];
      const details = {
        batch: holder?.batch ?? null,
        batchStatus: holder?.status ?? null,
        equipmentName: equipmentOf(holder?.equipmentId)?.name ?? null,
        isRetried: holder?.isRetried ?? null,
        material: found,
      };
      if (holder?.status === "CLEANING") return { errors: [errorEntry("Material in a batch being cleaned", "BATCH_IN_CLEANING", "EXC-CL", details)] };
      if (holder?.status === "FAILURE" && !holder.isRetried)
        return { errors: [errorEntry("Material in a failed batch", "BATCH_IN_FAILURE", "EXC-FL", details)] };
      return { data: { materialDetailsByBarcode: details } };
    },
  };
  for (const [operation, answer] of Object.entries(answers)) backend.seed(operation, typeof answer === "function" ? answer : () => answer);
  return state;
}
