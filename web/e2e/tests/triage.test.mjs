// The triage screen in a real browser: a wristband read starts the triage, the record is filled
// in and finished with exact variables, and a failed finish is shown with the form kept.
import { errorEntry } from "../fake-backend/server.mjs";
import { typeCode } from "../harness/devices.mjs";
import { assert, eventually } from "../harness/expect.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { openPatients } from "../harness/patients.mjs";
import { dialogWith } from "../harness/screen.mjs";
import {
  addObservation,
  answerYes,
  finishedTriage,
  finishTriageButton,
  seedTriageSections,
  triageDialog,
  triageRecord,
  patientSection,
  typeVitalSigns,
} from "../harness/triage.mjs";

const FLAGS_OFF = {
  hasIdentificationLabel: false,
  hasLateralityLabel: false,
  hearingAidRemoved: false,
  adornmentsRemoved: false,
  isFasting: false,
  hasDiabetes: false,
  usesInsulin: false,
  hadHeartAttack: false,
  heartAttackOver6MonthsAgo: false,
  hadHIV: false,
  hadHepatitisB: false,
  eyeDropsApplied: false,
};

const EXPECTED_FINISH = {
  finishTriageInput: {
    triageId: 12,
    medicalRecord: { ...FLAGS_OFF, hasHypertension: true, hadStroke: false, strokeOver6MonthsAgo: false, arterialPressure: "120/80", spo2Percent: "97", hgt: "" },
    observations: [{ observation: "paciente ansioso" }],
  },
  source: KIOSK_NAME,
};

/** Reads the wristband, lets the triage start and fills the record in. */
async function startAndFill(page, backend) {
  await patientSection(page, "Pending").getByTestId("person-card").waitFor();
  await typeCode(page, "PAT-000123");
  await triageDialog(page).getByTestId("medical-record-panel").waitFor();
  assert.deepEqual(backend.requests("ActiveTriageByPatientBarcode").map((r) => r.variables), [{ barcode: "PAT-000123", source: KIOSK_NAME }]);
  assert.deepEqual(backend.requests("InitTriage").map((r) => r.variables), [{ id: 12, source: KIOSK_NAME }]);

  await answerYes(page, "hasHypertension");
  await typeVitalSigns(page, { pressure: "12080", spo2: "150" });
  assert.equal(await finishTriageButton(page).isDisabled(), true, "an SpO2 over 100 is refused");
  await typeVitalSigns(page, { spo2: "97" });
  await eventually(async () => !(await finishTriageButton(page).isDisabled()), { message: "finish enabled" });
  await addObservation(page, "  paciente ansioso  ");
  await triageDialog(page).getByTestId("observation-row").waitFor();
}

function seedRoad(backend) {
  const waiting = triageRecord();
  seedTriageSections(backend, { pending: [waiting] });
  backend.seed("ActiveTriageByPatientBarcode", { data: { activeTriageByPatientBarcode: waiting } });
  backend.seed("InitTriage", { data: { initTriage: { ...waiting, startedAt: "2026-12-15T09:10:00.000Z" } } });
}

export default [
  {
    name: "a wristband read starts the triage; the record filled in is finished with exact variables and the patient moves to the done section",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      seedRoad(backend);
      const { page } = await openPatients(launch, backend, "/triage");
      await startAndFill(page, backend);

      seedTriageSections(backend, { finished: [finishedTriage()] });
      backend.seed("FinishTriage", { data: { finishTriage: finishedTriage() } });
      await finishTriageButton(page).click();
      await dialogWith(page, "Triagem finalizada!").waitFor();
      assert.deepEqual(backend.requests("FinishTriage").map((r) => r.variables), [EXPECTED_FINISH]);
      await patientSection(page, "Finished").getByText("José Conceição").waitFor();
      assert.equal(await patientSection(page, "Pending").getByTestId("person-card").count(), 0);
      assert.equal(await patientSection(page, "Pending").getByText("Nenhum paciente aguardando triagem").count(), 1);
    },
  },
  {
    name: "a failed FinishTriage is shown and the form keeps everything typed, so finishing again succeeds",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      seedRoad(backend);
      const { page } = await openPatients(launch, backend, "/triage");
      await startAndFill(page, backend);

      backend.seed("FinishTriage", { errors: [errorEntry("triage locked", "INTERNAL_SERVER_ERROR", "EXC-TRIAGE")] });
      await finishTriageButton(page).click();
      const failure = page.getByTestId("finish-triage-error");
      await failure.getByText("triage locked").waitFor();
      await failure.getByRole("button", { name: "Fechar" }).click();
      await failure.waitFor({ state: "detached" });
      assert.equal(await page.locator('input[name="spo2Percent"]').inputValue(), "97");
      assert.equal(await page.locator('input[name="arterialPressure"]').inputValue(), "120/80");
      assert.equal(await triageDialog(page).getByTestId("observation-row").count(), 1);

      backend.seed("FinishTriage", { data: { finishTriage: finishedTriage() } });
      await finishTriageButton(page).click();
      await dialogWith(page, "Triagem finalizada!").waitFor();
      assert.deepEqual(backend.requests("FinishTriage").map((r) => r.variables), [EXPECTED_FINISH, EXPECTED_FINISH]);
    },
  },
];
