// The triage screen in a real browser: a wristband read starts the triage, the record is filled in
// and finished with exact variables; the sections page, filter, order and search on their own;
// codes that are no patient's are told apart; an observation typed and not added is warned of; a
// finished triage opens read-only and its surgery can be cancelled.
import { errorEntry } from "../fake-backend/server.mjs";
import { typeCode } from "../harness/devices.mjs";
import { assert, eventually } from "../harness/expect.mjs";
import { faceVideo } from "../harness/fakeCamera.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { KIT_TYPE } from "../harness/inspection.mjs";
import { openPatients, SURGERY_TYPES, surgeryRecord } from "../harness/patients.mjs";
import { assertAboveKeyboard, closeKeyboard, openKeyboardPanel, shownLayout, typeInField, typeOnKeyboard } from "../harness/keyboardReach.mjs";
import { assertAtWindowBottom, tapAt } from "../harness/placement.mjs";
import { chooseOrder, dialogWith, errorTexts, fieldCaptions, filterBy, footerButtons, searchList, typeAtPace, TYPING_PACES } from "../harness/screen.mjs";
import {
  addObservation,
  answerEveryQuestionYes,
  answerYes,
  closeObservations,
  confirmCancellation,
  openCancellation,
  expectOutcome,
  finishedTriage,
  finishTriageButton,
  lastSectionRequest,
  leaveSuccess,
  nextSectionPage,
  openObservations,
  OUTCOMES,
  patientSection,
  saveObservation,
  seedTriageSections,
  tapPatient,
  triageDialog,
  triageRecord,
  typeObservation,
  typeVitalSigns,
  waitingTriages,
  FLAGS_OFF,
  HYPERTENSION_RECORD,
} from "../harness/triage.mjs";

const BOTH_SECTIONS = ["PendingTriagesWithPagination", "FinishedTriagesWithPagination"];

const FLAGS_ON = Object.fromEntries(Object.keys(FLAGS_OFF).map((flag) => [flag, true]));

const EXPECTED_FINISH = {
  finishTriageInput: {
    triageId: 12,
    medicalRecord: HYPERTENSION_RECORD,
    observations: [{ observation: "paciente ansioso" }],
  },
  source: KIOSK_NAME,
};

/** Reads the wristband and lets the triage start. */
async function readWristband(page, backend) {
  await patientSection(page, "Pending").getByTestId("person-card").waitFor();
  await typeCode(page, "PAT-000123");
  await triageDialog(page).getByTestId("medical-record-panel").waitFor();
  assert.deepEqual(
    backend.requests("ActiveTriageByPatientBarcode").map((r) => r.variables),
    [{ barcode: "PAT-000123", source: KIOSK_NAME }],
  );
  assert.deepEqual(
    backend.requests("InitTriage").map((r) => r.variables),
    [{ id: 12, source: KIOSK_NAME }],
  );
}

/** Reads the wristband, lets the triage start and fills the record in. */
async function startAndFill(page, backend) {
  await readWristband(page, backend);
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

/** The waiting patient's triage, opened by the read of the wristband. */
async function openRoadTriage(launch, backend, options = {}) {
  seedRoad(backend);
  const opened = await openPatients(launch, backend, "/triage", options);
  await readWristband(opened.page, backend);
  return opened;
}

/** A finished triage whose surgery has not started, in the done section. */
function seedFinishedOnly(backend) {
  const done = finishedTriage();
  done.observations = [{ id: 41, triageId: 12, observation: "Paciente ansioso", photo: null, createdAt: "2026-12-15T09:15:00.000Z" }];
  seedTriageSections(backend, { finished: [done] });
  return done;
}

/** The three vital signs as captioned in the record: none of them marked required. */
const VITAL_SIGN_CAPTIONS = ["Pressão Arterial (mmHg):", "SPO2 (%):", "HGT (mg/dL):"].map((caption) => ({ caption, required: false }));

export default [
  {
    name: "the vital signs are captioned without a required star, in a triage being filled and in a finished one opened read-only",
    async run({ launch, backend }) {
      const { page } = await openRoadTriage(launch, backend);
      const vitalSigns = triageDialog(page).getByTestId("vital-signs");
      assert.deepEqual(await fieldCaptions(vitalSigns), VITAL_SIGN_CAPTIONS, "editable");

      seedFinishedOnly(backend);
      await triageDialog(page).getByRole("button", { name: "Close" }).click();
      await triageDialog(page).waitFor({ state: "detached" });
      await tapPatient(page, "Finished", "José Conceição");
      await triageDialog(page).locator('[data-testid="medical-record-panel"][data-read-only="true"]').waitFor();
      assert.deepEqual(await fieldCaptions(vitalSigns), VITAL_SIGN_CAPTIONS, "read-only");
    },
  },
  {
    name: "the triage road: a wristband read starts it, all twelve questions with their details, vital signs out of range refused, an observation with a photo, FinishTriage with exact variables, the patient in the done section",
    timeoutMs: 180_000,
    async run({ launch, backend }) {
      const { page, pageErrors } = await openRoadTriage(launch, backend, { camera: faceVideo("good") });

      const noAnswer = page.getByTestId("medical-record-panel");
      await typeVitalSigns(page, { pressure: "12080", spo2: "97" });
      assert.equal(await finishTriageButton(page).isDisabled(), true, "valid vital signs and every answer no: nothing to finish");
      await answerEveryQuestionYes(page);
      assert.equal(await noAnswer.getByTestId("checklist-detail").count(), 3, "diabetes, heart attack and stroke ask their detail");
      assert.equal(await finishTriageButton(page).isDisabled(), true, "insulin asks for the HGT");
      await typeVitalSigns(page, { hgt: "110", spo2: "101" });
      assert.equal(await finishTriageButton(page).isDisabled(), true, "an SpO2 over 100 is refused");
      await typeVitalSigns(page, { spo2: "97" });
      await eventually(async () => !(await finishTriageButton(page).isDisabled()), { message: "finish enabled" });

      await addObservation(page, "  paciente ansioso  ", { photo: true });
      const row = triageDialog(page).getByTestId("observation-row");
      await row.locator("img").waitFor();
      assert.equal((await row.innerText()).trim(), "PACIENTE ANSIOSO");

      seedTriageSections(backend, { finished: [finishedTriage()] });
      backend.seed("FinishTriage", { data: { finishTriage: finishedTriage() } });
      await finishTriageButton(page).click();
      await expectOutcome(page, OUTCOMES.triageFinished);
      const [finish] = backend.requests("FinishTriage").map((r) => r.variables);
      const [observation] = finish.finishTriageInput.observations;
      assert.match(observation.photo, /^data:image\/png;base64,/);
      assert.deepEqual(finish, {
        finishTriageInput: {
          triageId: 12,
          medicalRecord: { ...FLAGS_ON, hadStroke: true, strokeOver6MonthsAgo: true, arterialPressure: "120/80", spo2Percent: "97", hgt: "110" },
          observations: [{ observation: "paciente ansioso", photo: observation.photo }],
        },
        source: KIOSK_NAME,
      });
      await patientSection(page, "Finished").getByText("José Conceição").waitFor();
      assert.equal(await patientSection(page, "Pending").getByTestId("person-card").count(), 0);
      assert.equal(await patientSection(page, "Pending").getByText("Nenhum paciente aguardando triagem").count(), 1);
      assert.deepEqual(backend.seedMismatches(), []);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "the vital signs' keys: SpO2 opens the digits pad and stops at 3 digits, HGT at 10 characters",
    async run({ launch, backend }) {
      const { page, pageErrors } = await openRoadTriage(launch, backend);
      const spo2 = page.locator('input[name="spo2Percent"]');
      const hgt = page.locator('input[name="hgt"]');
      await tapAt(page, spo2);
      assert.equal(await shownLayout(page), "numbers", "SpO2's keyboard");
      await typeOnKeyboard(page, "1000");
      await typeInField(page, hgt, "123456789012");
      assert.deepEqual([await spo2.inputValue(), await hgt.inputValue()], ["100", "1234567890"]);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "the keyboard types only into the field on screen: it closes as Adicionar Observação takes SpO2 off the screen, and SpO2 keeps what it showed",
    async run({ launch, backend }) {
      const { page, pageErrors } = await openRoadTriage(launch, backend);
      const spo2 = page.locator('input[name="spo2Percent"]');
      await typeInField(page, spo2, "95");
      await tapAt(page, page.getByTestId("open-observations"));
      const text = page.locator('textarea[name="currentObservationText"]');
      await text.waitFor();
      await eventually(async () => (await openKeyboardPanel(page).count()) === 0, { message: "the keyboard closed with SpO2 off the screen" });
      await typeInField(page, text, "ok");
      assert.equal(await text.inputValue(), "ok");
      await typeInField(page, text, "", { clear: true, close: true });
      await tapAt(page, page.getByTestId("observation-close"));
      await spo2.waitFor();
      assert.equal(await spo2.inputValue(), "95");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "the arterial pressure keeps every key in order at a typist's pace: 0 ms and 5 ms apart, on a busy page, queued behind a long task; FinishTriage carries it",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      const { page, pageErrors } = await openRoadTriage(launch, backend);
      const pressure = page.locator('input[name="arterialPressure"]');
      const typed = [];
      for (const pace of TYPING_PACES) {
        for (const keys of ["12080", "120100"]) {
          await typeAtPace(pressure, keys, pace, { clear: true });
          typed.push([pace, keys, await pressure.inputValue()]);
        }
      }
      assert.deepEqual(
        typed,
        TYPING_PACES.flatMap((pace) => [
          [pace, "12080", "120/80"],
          [pace, "120100", "120/100"],
        ]),
        `typed at each pace: ${JSON.stringify(typed)}`,
      );
      await typeAtPace(pressure, "12080", "queued behind a long task", { clear: true });
      await answerYes(page, "hasHypertension");
      await typeVitalSigns(page, { spo2: "97" });
      assert.deepEqual(await errorTexts(triageDialog(page)), []);
      await eventually(async () => !(await finishTriageButton(page).isDisabled()), { message: "finish enabled" });
      await addObservation(page, "  paciente ansioso  ");
      backend.seed("FinishTriage", { data: { finishTriage: finishedTriage() } });
      await finishTriageButton(page).click();
      await expectOutcome(page, OUTCOMES.triageFinished);
      assert.deepEqual(
        backend.requests("FinishTriage").map((r) => r.variables),
        [EXPECTED_FINISH],
      );
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "at 1280x800: each vital sign tapped and typed on the keyboard stands with its error clear of the footer and the keyboard, the footer's buttons in sight; each view's buttons sit in the footer at the window's bottom",
    async run({ launch, backend }) {
      const { page } = await openRoadTriage(launch, backend);
      for (const { name, typed, error } of [
        { name: "spo2Percent", typed: "150", error: "O valor deve estar entre 0 e 100%" },
        { name: "arterialPressure", typed: "12080" },
        { name: "hgt", typed: "110" },
      ]) {
        const input = page.locator(`input[name="${name}"]`);
        await tapAt(page, input);
        await typeOnKeyboard(page, typed);
        const errorLine = error ? triageDialog(page).locator('[data-part="error-text"]').filter({ hasText: error }) : undefined;
        await errorLine?.waitFor();
        await assertAboveKeyboard(page, input, errorLine);
        for (const button of [page.getByTestId("open-observations"), finishTriageButton(page)]) await assertAboveKeyboard(page, button);
        await closeKeyboard(page);
      }

      const footer = page.getByTestId("triage-footer");
      for (const { view, open, button } of [
        { view: "details", open: async () => {}, button: finishTriageButton(page) },
        { view: "observation", open: () => openObservations(page), button: page.getByTestId("observation-close") },
      ]) {
        await open();
        await assertAtWindowBottom(page, footer, `the footer of the ${view} view`);
        const [bar, own] = await Promise.all([footer.boundingBox(), button.boundingBox()]);
        assert.ok(
          bar && own && own.y >= bar.y && own.y + own.height <= bar.y + bar.height,
          `the ${view} view's button in its footer: ${JSON.stringify({ bar, own })}`,
        );
      }
    },
  },
  {
    name: "at 1280x800: an observation tapped and typed on the keyboard stands with its length note and its buttons clear of the footer; Adicionar Observação tapped where it stands saves it",
    async run({ launch, backend }) {
      const { page } = await openRoadTriage(launch, backend);
      await openObservations(page);
      const text = page.locator('textarea[name="currentObservationText"]');
      await tapAt(page, text);
      await typeOnKeyboard(page, "paciente calmo");
      const dialog = triageDialog(page);
      await assertAboveKeyboard(page, text, dialog.getByText("Máximo de 200 caracteres"));
      await assertAboveKeyboard(page, page.getByTestId("observation-close"));
      // The record scrolls above the footer: a swipe brings the editor's own buttons in sight.
      const save = page.getByTestId("save-observation");
      await save.scrollIntoViewIfNeeded();
      for (const button of [page.getByTestId("observation-photo"), save]) await assertAboveKeyboard(page, button);
      await tapAt(page, save);
      await leaveSuccess(page, OUTCOMES.observationSaved);
      await closeObservations(page);
      assert.deepEqual(await dialog.getByTestId("observation-row").allInnerTexts(), ["PACIENTE CALMO"]);
    },
  },
  {
    name: "a failed FinishTriage shows the result dialog (try again, the exception id, retry, a new ticket) and the form keeps everything typed, so its retry succeeds",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      seedRoad(backend);
      const { page } = await openPatients(launch, backend, "/triage");
      await startAndFill(page, backend);

      backend.seed("FinishTriage", { errors: [errorEntry("triage locked", "INTERNAL_SERVER_ERROR", "EXC-TRIAGE")] });
      await finishTriageButton(page).click();
      const failure = dialogWith(page, "Tente novamente e se o erro persistir contate o suporte.");
      await failure.getByTestId("exception-id").getByText("EXC-TRIAGE", { exact: true }).waitFor();
      assert.equal(await failure.getByText("triage locked").count(), 0, "the back-end's own words are not shown");
      assert.deepEqual(await footerButtons(failure), ["Tentar novamente", "Abrir novo chamado"]);
      // The close icon only closes it; the record stays as typed.
      await failure.getByRole("button", { name: "Close" }).click();
      await failure.waitFor({ state: "detached" });
      assert.equal(await page.locator('input[name="spo2Percent"]').inputValue(), "97");
      assert.equal(await page.locator('input[name="arterialPressure"]').inputValue(), "120/80");
      assert.equal(await triageDialog(page).getByTestId("observation-row").count(), 1);

      await finishTriageButton(page).click();
      await failure.waitFor();
      backend.seed("FinishTriage", { data: { finishTriage: finishedTriage() } });
      await failure.getByRole("button", { name: "Tentar novamente" }).click();
      await expectOutcome(page, OUTCOMES.triageFinished);
      assert.deepEqual(
        backend.requests("FinishTriage").map((r) => r.variables),
        [EXPECTED_FINISH, EXPECTED_FINISH, EXPECTED_FINISH],
      );
    },
  },
  {
    name: "sections: each pages on its own, newest first; a surgery-type filter, a search and a name order reach both, and a new filter brings the paged one back to page 1",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      const waiting = waitingTriages(6);
      backend.seed("SurgeryTypes", { data: { surgeryTypes: SURGERY_TYPES } });
      backend.seed("PendingTriagesWithPagination", ({ variables }) => ({
        data: { pendingTriagesWithPagination: { total: waiting.length, list: waiting.slice(variables.skip, variables.skip + variables.take) } },
      }));
      backend.seed("FinishedTriagesWithPagination", ({ variables }) => {
        const list = variables.where.surgery ? [] : [finishedTriage()];
        return { data: { finishedTriagesWithPagination: { total: list.length, list } } };
      });
      const { page, pageErrors } = await openPatients(launch, backend, "/triage");
      const pending = patientSection(page, "Pending");
      await pending.getByText("Paciente 4").waitFor();
      assert.equal(await pending.getByTestId("person-card").count(), 4);
      assert.equal((await pending.getByTestId("count-bar-count").innerText()).trim(), "6");
      for (const operation of ["PendingTriagesWithPagination", "FinishedTriagesWithPagination"]) {
        assert.deepEqual(lastSectionRequest(backend, operation), { where: {}, orderBy: { createdAt: "desc" }, take: 4, skip: 0 }, operation);
      }

      const finishedAsked = backend.requests("FinishedTriagesWithPagination").length;
      await nextSectionPage(page, "Pending");
      await pending.getByText("Paciente 6").waitFor();
      assert.equal(await pending.getByTestId("person-card").count(), 2);
      assert.equal(lastSectionRequest(backend, "PendingTriagesWithPagination").skip, 4);
      assert.equal(backend.requests("FinishedTriagesWithPagination").length, finishedAsked, "the done section stays where it was");

      await filterBy(page, "surgeryTypeId", ["Catarata"]);
      const byType = { surgery: { surgeryTypeId: { in: [2] } } };
      // Each section asks on its own: wait for both.
      await eventually(() => BOTH_SECTIONS.every((operation) => JSON.stringify(lastSectionRequest(backend, operation).where) === JSON.stringify(byType)), {
        message: "the type under the triage's surgery",
      });
      assert.deepEqual(lastSectionRequest(backend, "PendingTriagesWithPagination"), { where: byType, orderBy: { createdAt: "desc" }, take: 4, skip: 0 });
      await pending.getByText("Paciente 1").waitFor();
      const done = patientSection(page, "Finished");
      await done.getByText("Nenhuma triagem finalizada").waitFor();
      await done.getByText("Tente ajustar os filtros ou realizar uma nova busca").waitFor();

      await searchList(page, "ana");
      const searched = { ...byType, patient: { name: { contains: "ana" } } };
      await eventually(() => BOTH_SECTIONS.every((operation) => JSON.stringify(lastSectionRequest(backend, operation).where) === JSON.stringify(searched)), {
        message: "the name searched on the patient",
      });

      await page.getByTestId("filter-button").click();
      await chooseOrder(page, "De A a Z");
      await page.getByTestId("filter-apply").click();
      await eventually(
        () =>
          BOTH_SECTIONS.every((operation) => JSON.stringify(lastSectionRequest(backend, operation).orderBy) === JSON.stringify({ patient: { name: "asc" } })),
        { message: "the name order" },
      );
      assert.deepEqual(backend.seedMismatches(), []);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "codes that are no patient's: a kit's code shows the kit, an unknown code says the patient was not found, the same code read again is looked up again; a failed start is shown and the next code is read",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      seedRoad(backend);
      backend.seed("ActiveTriageByPatientBarcode", ({ variables }) =>
        variables.barcode === "PAT-000123"
          ? { data: { activeTriageByPatientBarcode: triageRecord() } }
          : { errors: [errorEntry("no patient", "NOT_FOUND", "EXC-1")] },
      );
      backend.seed("Material", ({ variables }) =>
        variables.barcode === "KIT-7"
          ? { data: { material: { id: 7, referenceId: 3, name: "CAIXA 07", barcode: "KIT-7", photo: null, materialType: KIT_TYPE } } }
          : { errors: [errorEntry("not found", "UNEXISTING_QR_CODE", "EXC-2")] },
      );
      const { page, pageErrors } = await openPatients(launch, backend, "/triage");
      await patientSection(page, "Pending").getByTestId("person-card").waitFor();

      const codeError = page.getByTestId("patient-code-error");
      await typeCode(page, "KIT-7");
      await codeError.getByText("QR Code de material").waitFor();
      await codeError.getByText("Este QR Code corresponde a um material do tipo Kit.").waitFor();
      await codeError.getByTestId("image-card").getByText("CAIXA 07").waitFor();
      const { source: _source, ...asked } = backend.requests("Material")[0].variables;
      assert.deepEqual(asked, { barcode: "KIT-7", allowRestrictedTypes: true });
      await codeError.getByRole("button", { name: "Fechar" }).click();
      await codeError.waitFor({ state: "detached" });

      for (let read = 1; read <= 2; read += 1) {
        await typeCode(page, "ZZ-404");
        await codeError.getByText("Paciente não encontrado").waitFor();
        assert.equal(await codeError.getByTestId("image-card").count(), 0);
        await codeError.getByRole("button", { name: "Fechar" }).click();
        await codeError.waitFor({ state: "detached" });
      }
      assert.deepEqual(
        backend.requests("ActiveTriageByPatientBarcode").map((r) => r.variables.barcode),
        ["KIT-7", "ZZ-404", "ZZ-404"],
      );
      assert.equal(backend.requests("InitTriage").length, 0);

      backend.seed("InitTriage", { errors: [errorEntry("locked", "INTERNAL_SERVER_ERROR", "EXC-START")] });
      await typeCode(page, "PAT-000123");
      const startFailure = page.getByTestId("start-triage-error");
      await startFailure.getByText("EXC-START").waitFor();
      assert.equal(await triageDialog(page).count(), 0, "the triage is not opened");
      await startFailure.getByRole("button", { name: "Fechar" }).click();
      await startFailure.waitFor({ state: "detached" });

      backend.seed("InitTriage", { data: { initTriage: { ...triageRecord(), startedAt: "2026-12-15T09:10:00.000Z" } } });
      await typeCode(page, "PAT-000123");
      await triageDialog(page).getByTestId("medical-record-panel").waitFor();
      assert.equal(backend.requests("InitTriage").length, 2);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "observations: an edit leaves the list until saved again, a deletion asks first, a text typed and not added is warned of and dropped when proceeding",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      const started = triageRecord({ startedAt: "2026-12-15T09:10:00.000Z" });
      seedTriageSections(backend, { pending: [started] });
      const { page, pageErrors } = await openPatients(launch, backend, "/triage");
      await tapPatient(page, "Pending", "José Conceição");
      await triageDialog(page).getByTestId("medical-record-panel").waitFor();
      assert.equal(backend.requests("InitTriage").length, 0, "a triage already started is opened as it is");

      await openObservations(page);
      const save = page.getByTestId("save-observation");
      await typeObservation(page, "   ");
      assert.equal(await save.isDisabled(), true, "a blank text is no observation");
      await typeObservation(page, "primeira");
      await saveObservation(page);
      await typeObservation(page, "segunda");
      await saveObservation(page);
      const saved = page.getByTestId("saved-observation");
      await page.getByText("Observações salvas (2)").waitFor();

      await saved.filter({ hasText: "PRIMEIRA" }).getByTestId("edit-observation").click();
      await page.getByText("Observações salvas (1)").waitFor();
      assert.equal(await page.locator('textarea[name="currentObservationText"]').inputValue(), "primeira");
      await typeObservation(page, "primeira revista");
      await page.getByRole("button", { name: "Atualizar" }).click();
      await leaveSuccess(page, OUTCOMES.observationSaved);
      assert.deepEqual(await saved.allInnerTexts(), ["PRIMEIRA REVISTA", "SEGUNDA"]);

      await saved.filter({ hasText: "SEGUNDA" }).getByTestId("delete-observation").click();
      const confirm = page.getByTestId("observation-delete-confirm");
      await confirm.getByText("Você tem certeza que deseja excluir este observação?").waitFor();
      await confirm.getByRole("button", { name: "Excluir" }).click();
      await leaveSuccess(page, OUTCOMES.observationDeleted);
      await page.getByText("Observações salvas (1)").waitFor();

      await typeObservation(page, "esquecida");
      await closeObservations(page);
      const warning = page.getByTestId("unsaved-observation");
      await warning.getByText("Alterações não adicionadas").waitFor();
      await warning.getByRole("button", { name: "Cancelar" }).click();
      await warning.waitFor({ state: "detached" });
      assert.equal(await page.locator('textarea[name="currentObservationText"]').inputValue(), "esquecida", "cancelling keeps the text to add");

      await closeObservations(page);
      await warning.getByRole("button", { name: "Prosseguir sem salvar" }).click();
      await warning.waitFor({ state: "detached" });
      assert.equal(
        await page.locator('textarea[name="currentObservationText"]').inputValue(),
        "",
        "proceeding drops the text even though the record is not valid yet",
      );
      await closeObservations(page);
      await triageDialog(page).getByTestId("medical-record-panel").waitFor();
      assert.deepEqual(await triageDialog(page).getByTestId("observation-row").allInnerTexts(), ["PRIMEIRA REVISTA"]);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "a finished triage opens read-only; its surgery not yet started is cancelled with a trimmed reason of 12 characters or more, and a failed cancellation is shown with retry",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      seedFinishedOnly(backend);
      const { page, pageErrors } = await openPatients(launch, backend, "/triage");
      await tapPatient(page, "Finished", "José Conceição");
      const dialog = triageDialog(page);
      await dialog.locator('[data-testid="medical-record-panel"][data-read-only="true"]').waitFor();
      assert.equal(await finishTriageButton(page).count(), 0);
      assert.equal(await page.locator('input[name="spo2Percent"]').isDisabled(), true);
      await dialog.getByTestId("observations-box").click();
      await dialog.getByText("Observações salvas (1)").waitFor();
      assert.equal(await dialog.getByTestId("edit-observation").count(), 0, "nothing to edit on a finished triage");
      await dialog.getByRole("button", { name: "Voltar" }).click();
      await dialog.getByTestId("medical-record-panel").waitFor();
      assert.equal(backend.requests("InitTriage").length, 0);

      await openCancellation(page, dialog.getByTestId("cancel-surgery"));
      const cancel = page.getByTestId("cancel-surgery-dialog");
      await cancel.getByText("Informe o motivo do cancelamento da cirurgia.").waitFor();
      await confirmCancellation(page, "  motivo curt  ");
      await cancel.getByText("O motivo deve conter pelo menos 12 caracteres").waitFor();
      assert.equal(backend.requests("CancelSurgery").length, 0);

      backend.seed("CancelSurgery", { errors: [errorEntry("surgery locked", "INTERNAL_SERVER_ERROR", "EXC-CANCEL")] });
      await confirmCancellation(page, "  Paciente com febre alta  ");
      const failure = dialogWith(page, "EXC-CANCEL");
      await failure.waitFor();
      backend.seed("CancelSurgery", { data: { cancelSurgery: { id: 30, patient: { id: 5, name: "José Conceição" } } } });
      await failure.getByRole("button", { name: "Tentar novamente" }).click();
      await expectOutcome(page, OUTCOMES.surgeryCancelled);
      const expected = { input: { id: 30, cancellationReason: "Paciente com febre alta" }, source: KIOSK_NAME };
      assert.deepEqual(
        backend.requests("CancelSurgery").map((r) => r.variables),
        [expected, expected],
      );
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "a finished triage whose surgery has started offers no cancellation",
    async run({ launch, backend }) {
      const done = finishedTriage({ surgery: surgeryRecord({ startedAt: "2026-12-15T10:00:00.000Z" }) });
      seedTriageSections(backend, { finished: [done] });
      const { page } = await openPatients(launch, backend, "/triage");
      await tapPatient(page, "Finished", "José Conceição");
      await triageDialog(page).getByTestId("medical-record-panel").waitFor();
      assert.equal(await triageDialog(page).getByTestId("cancel-surgery").count(), 0);
      assert.equal(await triageDialog(page).getByRole("button", { name: "Sair" }).count(), 1);
    },
  },
  {
    name: "a failing section list shows that section empty, the other one as it is",
    async run({ launch, backend }) {
      seedTriageSections(backend, { pending: [triageRecord()] });
      backend.seed("FinishedTriagesWithPagination", { errors: [errorEntry("down", "INTERNAL_SERVER_ERROR", "EXC-LIST")] });
      const { page } = await openPatients(launch, backend, "/triage");
      await patientSection(page, "Pending").getByText("José Conceição").waitFor();
      await patientSection(page, "Finished").getByText("Nenhuma triagem finalizada").waitFor();
      assert.equal((await patientSection(page, "Finished").getByTestId("count-bar-count").innerText()).trim(), "0");
    },
  },
];
