// One record of each kind for the route tour, so that screens show content rather than their empty
// states: the browser tests' stateful back-ends and records, with the ids the tour's routes name.
import { AUTOCLAVE_A, AUTOCLAVE_B, batchRecord, installEquipmentBackend } from "../../web/e2e/harness/equipmentBackend.mjs";
import { seedExternalMaterialLists } from "../../web/e2e/harness/externalMaterial.mjs";
import { selfUserSeed } from "../../web/e2e/harness/fixture.mjs";
import { installMarathonBackend, marathonRecord } from "../../web/e2e/harness/marathonBackend.mjs";
import { stockedExternalMaterial } from "../../web/e2e/harness/externalMaterial.mjs";
import { EDITED_ITEM, EDITED_KIT } from "../../web/e2e/harness/materialEdit.mjs";
import { STARTED_MARATHON, SURGERY_TYPES, pastSurgeries, patientRecord, surgeryRecord } from "../../web/e2e/harness/patients.mjs";
import { seedChoiceLists } from "../../web/e2e/harness/registration.mjs";
import { seedStockChoices } from "../../web/e2e/harness/stock.mjs";
import { installSurgeryBackend } from "../../web/e2e/harness/surgeryBackend.mjs";
import { seedTriageSections, waitingTriages } from "../../web/e2e/harness/triage.mjs";

// The detail routes of the tour name record 1 (and batch 1 of equipment 1).
const ID = 1;
const AVAILABLE = { id: 1, name: "Disponível", code: "AVAILABLE", variant: "SUCCESS" };
const ARSENAL = { id: 1, name: "Arsenal", code: "INITIAL" };
const KIT_ITEM_TYPE = { id: 3, name: "Item do Kit", code: "KIT_ITEM" };
const KIT = { ...EDITED_KIT, id: ID, photo: null, materialType: { id: 1, name: "Kit", code: "KIT" }, status: AVAILABLE, location: ARSENAL };
const ITEM = { ...EDITED_ITEM, id: ID, photo: null, materialType: { id: 2, name: "Item", code: "ITEM" }, status: AVAILABLE, location: ARSENAL };
const KIT_ITEMS = [
  { id: 51, name: "PINÇA ANATÔMICA", barcode: "QV-51", photo: null, materialType: KIT_ITEM_TYPE },
  { id: 52, name: "TESOURA METZENBAUM CURVA", barcode: null, photo: null, materialType: KIT_ITEM_TYPE },
];
const TICKET = { id: 77, name: "IMPRESSORA PARADA", content: "[Created by: Ana Souza - CME]\n\nA impressora não imprime", status: 2, date: "2026-12-15T09:00:00Z", documents: [] };
const MANUAL_LABEL = {
  id: ID,
  name: "Gaze",
  observation: null,
  barcode: "ML-000001",
  sequence: 1,
  createdAt: "2026-01-31T13:00:00.000Z",
  updatedAt: "2026-01-31T13:00:00.000Z",
  materialType: { code: "MANUAL_LABEL", name: "Etiqueta manual" },
  status: AVAILABLE,
  location: ARSENAL,
};
/** A page of a list: its records and their count. */
const page = (list) => ({ total: list.length, list });

/** @param {any} backend */
export function seedTourRecords(backend) {
  installEquipmentBackend(backend, {
    equipments: [{ ...AUTOCLAVE_A, id: ID }, AUTOCLAVE_B],
    batches: [batchRecord({ id: ID, equipmentId: ID, batch: 41, materialIds: [101, 201] })],
  });
  installMarathonBackend(backend, { current: marathonRecord({ startedAt: "2026-12-15T08:00:00.000Z" }) });
  installSurgeryBackend(backend);
  seedStockChoices(backend);
  seedChoiceLists(backend);
  seedExternalMaterialLists(backend);
  backend.seed("Configs", { data: { configs: {} } });
  backend.seed("SelfUser", selfUserSeed());
  backend.seed("CurrentSurgeryMarathon", { data: { currentSurgeryMarathon: STARTED_MARATHON } });
  backend.seed("SurgeryTypes", { data: { surgeryTypes: SURGERY_TYPES } });
  backend.seed("Kit", { data: { kit: KIT } });
  backend.seed("Item", { data: { item: ITEM } });
  backend.seed("KitItem", { data: { kitItem: { ...KIT_ITEMS[0], id: ID, kit: { id: ID, name: KIT.name } } } });
  backend.seed("ManualLabel", { data: { manualLabel: MANUAL_LABEL } });
  backend.seed("ExternalMaterial", { data: { externalMaterial: stockedExternalMaterial({ id: ID }) } });
  backend.seed("KitsWithPagination", { data: { kitsWithPagination: page([KIT]) } });
  backend.seed("ItemsWithPagination", { data: { itemsWithPagination: page([ITEM]) } });
  backend.seed("KitItemsWithPagination", { data: { kitItemsWithPagination: page(KIT_ITEMS) } });
  backend.seed("ExternalMaterialsWithPagination", { data: { externalMaterialsWithPagination: page([stockedExternalMaterial()]) } });
  backend.seed("ManualLabelNames", { data: { manualLabelNames: [{ id: 1, name: "Gaze" }, { id: 2, name: "Compressa" }] } });
  backend.seed("MaterialsInSurgeryRoom", { data: { materialsInSurgeryRoom: page([KIT]) } });
  backend.seed("Dashboard", {
    data: { dashboard: { availableMaterialsCount: 120, totalMaterialsCount: 150, surgeryRoomMaterialsCount: 8, recentSurgeriesCount: 14, averageSurgeryTimeMinutes: 95 } },
  });
  backend.seed("MonthlyInspectionsPanorama", {
    data: { monthlyInspectionsPanorama: [{ year: 2026, month: 11, success: 42, failure: 7 }, { year: 2026, month: 12, success: 25, failure: 2 }] },
  });
  const patient = patientRecord({ id: ID });
  const done = surgeryRecord({ id: 100, finishedAt: "2026-12-15T10:30:00.000Z", patient });
  backend.seed("SurgeriesWithPagination", { data: { surgeriesWithPagination: page([done]) } });
  backend.seed("Patient", { data: { patient } });
  backend.seed("Patients", { data: { patients: page([patient]) } });
  // Two rows of surgeries on the patient's page: the second reaches down to where its fixed footer
  // stands, so a page frame that slid under the footer shows it covered.
  backend.seed("SurgeriesLight", { data: { surgeriesLight: pastSurgeries(4, patient) } });
  seedTriageSections(backend, { pending: waitingTriages(2) });
  backend.seed("CheckGlpiService", { data: { checkGlpiService: { status: "ok" } } });
  backend.seed("GlpiTickets", { data: { glpiTickets: page([TICKET]) } });
}
