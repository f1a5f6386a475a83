// Patients in a real browser: registration with its wristband and receipt, the CPF look-up,
// the list, the patient's page, edit and delete for every profile, and discharge with a signature.
import { afterRenders, assert, assertSettled, eventually, waitForPath } from "../harness/expect.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import {
  chooseSurgeryType,
  dischargeTermDialog,
  drawSignature,
  openDischargeTerm,
  finishedSurgery,
  seedSurgeryToDischarge,
  signDischargeTerm,
  signaturePadButtons,
  medicalRecord,
  openPatients,
  pastSurgeries,
  patientRecord,
  surgeryRecord,
  SURGERY_TYPES,
  typePatient,
} from "../harness/patients.mjs";
import { pickPrinter, printedDocuments, printerRecord } from "../harness/printing.mjs";
import { stepper } from "../harness/stepper.mjs";
import {
  dialogWith,
  exactText,
  fieldCaptions,
  filterBy,
  goToPage,
  footerButtons,
  searchList,
  text,
  textLines,
  texts,
  typeAtPace,
  TYPING_PACES,
} from "../harness/screen.mjs";
import {
  assertAboveKeyboard,
  assertNoKeyboardRoom,
  assertOpenedUntyped,
  BACKSPACE,
  closeKeyboard,
  openPanelTop,
  shownLayout,
  tapKeys,
  typeInField,
  typeOnKeyboard,
} from "../harness/keyboardReach.mjs";
import { tapAt } from "../harness/placement.mjs";
import { atSideEdges, FORM_CONTROLS } from "../harness/layout.mjs";
import { expectLayoutSound } from "../harness/layoutGuard.mjs";

const PRINT_SERVER = "http://print-server.test:9100";
const ZEBRA = printerRecord("ZEBRA-RECEPCAO");

const discharged = () =>
  surgeryRecord({
    id: 31,
    status: "DISCHARGED",
    startedAt: "2026-12-14T10:00:00.000Z",
    finishedAt: "2026-12-14T11:00:00.000Z",
    dischargedAt: "2026-12-14T15:30:00.000Z",
    dischargeCompanion: "Maria Conceição",
    dischargeSignature: "uploads/signatures/31.png",
    triage: { id: 12, status: "FINISHED", finishedAt: "2026-12-14T09:30:00.000Z", medicalRecord: medicalRecord(), observations: [] },
    patient: patientRecord({ pendingSurgery: undefined, lastSurgery: undefined }),
  });

/** The new patient's name and observation as typed on the keys (the layouts have "ç" but no accented vowel). */
const NEW_PATIENT = { name: "Maria da Graça", observation: "Alergia a dipirona" };

/** A registration of a patient not known yet, whose creation succeeds. */
function seedNewPatient(backend) {
  backend.seed("SurgeryTypes", { data: { surgeryTypes: SURGERY_TYPES } });
  backend.seed("Patient", { data: { patient: null } });
  backend.seed("CreatePatientWithSurgery", { data: { createPatientWithSurgery: patientRecord(NEW_PATIENT) } });
}

/** The registration of a new patient, at its first step; no CPF typed belongs to anyone. */
async function openNewPatient(launch, backend) {
  backend.seed("SurgeryTypes", { data: { surgeryTypes: SURGERY_TYPES } });
  backend.seed("Patient", { data: { patient: null } });
  const opened = await openPatients(launch, backend, "/patient/register");
  await opened.page.getByTestId("patient-information-step").waitFor();
  return opened;
}

export default [
  {
    name: "a patient registered during a started marathon: exact CreatePatientWithSurgery, the wristband's exact params, the final step 300 ms later and the receipt printed",
    // The whole road of three steps and two prints.
    timeoutMs: 150_000,
    async run({ launch, backend }) {
      seedNewPatient(backend);
      const { page, bridge, pageErrors } = await openPatients(launch, backend, "/patient/register", {
        prints: true,

        // West of UTC, a birth date read through a local date-time would show the day before.
        timezoneId: "America/Sao_Paulo",
        localConfig: { serverAddress: backend.url, name: KIOSK_NAME, printServerAddress: PRINT_SERVER },
        answers: { list_printers: { value: [ZEBRA] }, print_wristband: { value: null } },
      });
      await page.getByTestId("patient-information-step").waitFor();
      await typePatient(page, { cpf: "12345678901", birth: "10051980", ...NEW_PATIENT, eye: "OD" });
      await page.getByTestId("eye-choices").getByText("OE", { exact: true }).click();
      assert.equal(await page.locator('input[name="cpf"]').inputValue(), "123.456.789-01");
      await eventually(() => backend.requests("Patient").length === 1, { message: "the CPF look-up" });
      assert.deepEqual(backend.requests("Patient")[0].variables, { cpf: "12345678901", isActive: true, source: KIOSK_NAME });
      await stepper.next(page);

      await page.getByTestId("surgery-type-step").waitFor();
      await page.getByTestId("surgery-type-option").first().waitFor();
      const types = await page.getByTestId("surgery-type-option").allInnerTexts();
      assert.deepEqual(
        types.map((entry) => entry.trim()),
        ["Catarata", "Pterígio", "Outros"],
      );
      await chooseSurgeryType(page, "Catarata");
      const lens = page.locator('input[name="surgicalRecord.surgeryTypeObservation"]');
      await typeInField(page, lens, "   ");
      assert.equal(await stepper.nextButton(page).isDisabled(), true, "a lens of blanks does not count");
      await typeInField(page, lens, "+21.0 D", { clear: true, close: true });
      await stepper.next(page);

      await page.getByTestId("wristband-printer").waitFor();
      assert.deepEqual(
        backend.requests("CreatePatientWithSurgery").map((r) => r.variables),
        [
          {
            createPatientWithSurgeryInput: {
              patient: { cpf: "12345678901", birthDate: "1980-05-10", hasPlan: false, plan: null, ...NEW_PATIENT },
              surgery: { surgeryTypeId: 2, surgeryTypeObservation: "+21.0 D", eye: "LEFT_SIDE" },
            },
            source: KIOSK_NAME,
          },
        ],
      );
      assert.equal(await text(page.getByTestId("wristband-birth")), "NASCIMENTO: 10/05/1980");
      // Time stands still from here: the test moves it.
      await page.clock.install();
      await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 2000);
      await pickPrinter(page, "ZEBRA-RECEPCAO");
      await eventually(() => bridge.callsOf("print_wristband").length === 1, { message: "the wristband" });
      assert.deepEqual(bridge.callsOf("print_wristband")[0].args, {
        printer: ZEBRA,
        params: {
          name: "Maria da Graça",
          eye: "Olho esquerdo",
          surgeryTypeName: "Catarata",
          surgeryTypeObsLabel: "Lente intra ocular",
          surgeryTypeObsValue: "+21.0 D",
          birth: "10/05/1980",
          observation: "Alergia a dipirona",
          qrCode: "PAT-000123",
        },
        printServer: PRINT_SERVER,
      });
      await page.clock.runFor(250);
      assert.equal(await stepper.index(page), 2, "still on the wristband step before 300 ms");
      await page.clock.runFor(100);
      await eventually(async () => (await stepper.index(page)) === 3, { message: "the final step 300 ms after the print" });
      // The wizard mounts a step's screen a moment after it becomes current.
      await page.clock.runFor(200);
      await page.getByTestId("print-completed").waitFor();

      await page.getByRole("button", { name: "Imprimir comprovante" }).click();
      await page.getByTestId("receipt-printing").waitFor();
      await page.clock.runFor(400);
      assert.deepEqual(await printedDocuments(page), [], "the receipt waits half a second");
      // Then the web view's printing lays the receipt out in a frame of its own before it prints.
      const printed = await eventually(
        async () => {
          await page.clock.runFor(200);
          return (await printedDocuments(page)).at(-1);
        },
        { message: "the receipt" },
      );
      // Every line whole, in upper case: the eye side, the observation box and the creation
      // date and time (09:00 UTC in São Paulo) included; then the user's initials and name.
      assert.deepEqual(textLines(printed), [
        "COMPROVANTE DE PACIENTE CADASTRADO",
        "NOME COMPLETO: MARIA DA GRAÇA",
        "CPF: 123.456.789-01",
        "DATA DE NASCIMENTO: 10/05/1980",
        "TIPO: OLHO ESQUERDO",
        "OBSERVAÇÕES",
        "ALERGIA A DIPIRONA",
        "INFORMAÇÕES DA CIRURGIA",
        "TIPO DE CIRURGIA: CATARATA",
        "LENTE INTRA OCULAR: +21.0 D",
        "DATA DE CRIAÇÃO: 15/12/2026",
        "HORA DE CRIAÇÃO: 06:00",
        "AS",
        "ANA SOUZA",
      ]);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "the CPF's keys: the digits pad, a 12th digit dropped by the mask, and Backspace then takes the last digit shown",
    async run({ launch, backend }) {
      const { page, pageErrors } = await openNewPatient(launch, backend);
      const cpf = page.locator('input[name="cpf"]');
      await tapAt(page, cpf);
      assert.equal(await shownLayout(page), "numbers");
      await typeOnKeyboard(page, "123456789012");
      assert.equal(await cpf.inputValue(), "123.456.789-01");
      await tapKeys(page, [BACKSPACE]);
      assert.equal(await cpf.inputValue(), "123.456.789-0");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "the CPF and the birth date keep every key in order at a typist's pace: 0 ms and 5 ms apart, on a busy page, queued behind a long task",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      const { page, pageErrors } = await openNewPatient(launch, backend);
      const cpf = page.locator('input[name="cpf"]');
      const birth = page.locator('input[name="birthDate"]');
      const typed = [];
      for (const pace of TYPING_PACES) {
        await typeAtPace(cpf, "12345678901", pace, { clear: true });
        await typeAtPace(birth, "10051980", pace, { clear: true });
        const typedDate = await birth.inputValue();
        // Once the field is left, the text shown is the stored date's.
        await tapAt(page, page.locator('input[name="name"]'));
        typed.push([pace, await cpf.inputValue(), typedDate, await birth.inputValue()]);
      }
      assert.deepEqual(
        typed,
        TYPING_PACES.map((pace) => [pace, "123.456.789-01", "10/05/1980", "10/05/1980"]),
        `typed at each pace: ${JSON.stringify(typed)}`,
      );
      await eventually(() => backend.requests("Patient").length === TYPING_PACES.length, { message: "one CPF look-up a pace" });
      for (const lookup of backend.requests("Patient")) assert.deepEqual(lookup.variables, { cpf: "12345678901", isActive: true, source: KIOSK_NAME });
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: 'registration with the name cleared: "Próximo" is greyed, a tap on it keeps the information step and sends nothing; the name typed lets it on',
    async run({ launch, backend }) {
      backend.seed("SurgeryTypes", { data: { surgeryTypes: SURGERY_TYPES } });
      backend.seed("Patient", { data: { patient: null } });
      const { page, pageErrors } = await openPatients(launch, backend, "/patient/register");
      const step = page.getByTestId("patient-information-step");
      await step.waitFor();
      await tapAt(page, page.locator('input[name="cpf"]'));
      await typeOnKeyboard(page, "12345678901");
      await closeKeyboard(page);
      await typeInField(page, page.locator('input[name="birthDate"]'), "10051980", { close: true });
      await tapAt(page, page.getByTestId("eye-choices").getByText("OD", { exact: true }));
      await eventually(() => backend.requests("Patient").length === 1, { message: "the CPF look-up" });
      // The name typed, then cleared with the keyboard's own key.
      const name = page.locator('input[name="name"]');
      await tapAt(page, name);
      await typeOnKeyboard(page, "ana");
      await tapKeys(page, ["Limpar"]);
      await closeKeyboard(page);
      assert.equal(await name.inputValue(), "");
      const next = stepper.nextButton(page);
      assert.equal(await next.innerText(), "Próximo");
      await assertSettled(() => next.isDisabled(), true, "Próximo greyed while the name is empty");
      await tapAt(page, next);
      await afterRenders(page);
      assert.equal(await stepper.index(page), 0, "the wizard stays on the information step");
      assert.equal(await page.getByTestId("surgery-type-step").count(), 0);
      assert.deepEqual(backend.requests("CreatePatientWithSurgery"), [], "nothing sent");

      await tapAt(page, name);
      await typeOnKeyboard(page, "ana");
      await closeKeyboard(page);
      await stepper.next(page);
      await page.getByTestId("surgery-type-step").waitFor();
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "registration is refused while no marathon has started: only the dialog, whose button goes home",
    async run({ launch, backend }) {
      const { page } = await openPatients(launch, backend, "/patient/register", { marathon: { id: 9, startedAt: null, finishedAt: null } });
      const refusal = dialogWith(page, "Mutirão não iniciado");
      await refusal.waitFor();
      assert.match(await text(refusal), /Um mutirão deve ser iniciado para cadastrar pacientes e cirurgias/);
      assert.equal(await page.getByTestId("patient-information-step").count(), 0);
      await refusal.getByRole("button", { name: "Sair" }).click();
      await waitForPath(page, "/home");
    },
  },
  {
    name: 'the patient\'s fields are captioned once each, with one colon: "CPF:" and its star on registration and on edit',
    async run({ launch, backend }) {
      backend.seed("Patient", { data: { patient: patientRecord() } });
      const { page } = await openPatients(launch, backend, "/patient/register");
      for (const [screen, path] of [
        ["patient-information-step", "/patient/register"],
        ["patient-edit-dialog", "/patient/edit/5"],
      ]) {
        if (new URL(page.url()).pathname !== path) await page.goto(path);
        await page.getByTestId(screen).locator('input[name="cpf"]').waitFor();
        const captions = await fieldCaptions(page.getByTestId(screen));
        assert.deepEqual(captions[0], { caption: "CPF:", required: true }, screen);
        assert.deepEqual(
          captions.filter(({ caption }) => !/^[^:]+:$/.test(caption)),
          [],
          `${screen}: every caption ends in one colon`,
        );
      }
    },
  },
  {
    name: "a CPF already known: an expired registration is copied into the form, an active one points to its page",
    async run({ launch, backend }) {
      const expired = patientRecord({
        id: 40,
        expiredAt: "2025-01-01T00:00:00.000Z",
        hasPlan: true,
        plan: "Unimed",
        observation: "Usa óculos",
        pendingSurgery: null,
        lastSurgery: null,
      });
      const active = patientRecord({ id: 41, cpf: "98765432100", name: "Ana Lima" });
      backend.seed("Patient", ({ variables }) => ({ data: { patient: variables.cpf === "12345678901" ? expired : active } }));
      const { page } = await openPatients(launch, backend, "/patient/register");
      await page.getByTestId("patient-information-step").waitFor();
      await typePatient(page, { eye: "OD" });
      await typePatient(page, { cpf: "1234567890" });
      assert.equal(backend.requests("Patient").length, 0, "ten digits send no look-up");
      await typePatient(page, { cpf: "1" }, { keepKeyboard: true });
      const copy = dialogWith(page, "CPF já cadastrado!");
      await copy.waitFor();
      assert.match(await text(copy), /Deseja preencher o formulário com os dados existentes\?/);
      await copy.getByRole("button", { name: "Confirmar" }).click();
      await eventually(async () => (await page.locator('input[name="name"]').inputValue()) === "José Conceição", { message: "the copied name" });
      assert.equal(await page.locator('textarea[name="observation"]').inputValue(), "Usa óculos");
      assert.equal(await page.locator('input[name="plan"]').inputValue(), "Unimed");
      assert.equal(await page.locator('input[name="birthDate"]').inputValue(), "10/05/1980");
      assert.equal(await page.getByTestId("eye-choices").locator('[data-state="checked"]').count(), 0, "the eye side goes back to none");

      await typeInField(page, page.locator('input[name="cpf"]'), "", { clear: true });
      await typePatient(page, { cpf: "98765432100" }, { keepKeyboard: true });
      const activeDialog = dialogWith(page, "Já existe um paciente com cirurgia ativa vinculado à este CPF.");
      await activeDialog.waitFor();
      assert.match(await text(activeDialog.getByTestId("patient-card")), /ANA LIMA/);
      await activeDialog.getByRole("button", { name: "Ver Paciente" }).click();
      await waitForPath(page, "/patient/view/41");
    },
  },
  {
    name: "the list filters by name and surgery type, then opens the patient's page with its surgeries and wristband",
    async run({ launch, backend }) {
      backend.seed("SurgeryTypes", { data: { surgeryTypes: SURGERY_TYPES } });
      backend.seed("Patients", { data: { patients: { list: [patientRecord()], total: 1 } } });
      backend.seed("Patient", { data: { patient: patientRecord() } });
      backend.seed("SurgeriesLight", {
        data: {
          surgeriesLight: [
            { ...surgeryRecord({ triage: { id: 12, status: "PENDING", medicalRecord: medicalRecord(), observations: [] } }), patient: patientRecord() },
          ],
        },
      });
      const { page } = await openPatients(launch, backend, "/patient/list");
      await page.getByTestId("patient-list-card").waitFor();
      assert.deepEqual(backend.requests("Patients")[0].variables, { where: {}, orderBy: { name: "asc" }, take: 12, skip: 0, source: KIOSK_NAME });
      await searchList(page, "Jose");
      await eventually(() => backend.requests("Patients").some((r) => JSON.stringify(r.variables.where) === JSON.stringify({ name: { contains: "Jose" } })), {
        message: "the name search",
      });
      await filterBy(page, "surgeryTypeId", ["Catarata", "Pterígio"]);
      await eventually(
        () =>
          backend
            .requests("Patients")
            .some(
              (r) =>
                JSON.stringify(r.variables.where) === JSON.stringify({ name: { contains: "Jose" }, surgeries: { some: { surgeryTypeId: { in: [2, 3] } } } }),
            ),
        { message: "the surgery type filter beside the name" },
      );
      const card = page.getByTestId("patient-list-card");
      assert.equal(await exactText(card, "1 cirurgia").count(), 1, "the count reads 1 cirurgia");
      assert.match(await text(card), /123\.456\.789-01/);
      await card.click();
      await waitForPath(page, "/patient/view/5");
      await page.getByTestId("patient-surgeries-tab").waitFor();
      assert.deepEqual(backend.requests("Patient").at(-1).variables, { id: 5, source: KIOSK_NAME });
      // The surgeries are asked for once the tab is shown: their card proves the answer came.
      await page.getByTestId("surgery-card").waitFor();
      assert.deepEqual(backend.requests("SurgeriesLight")[0].variables, { where: { patientId: 5 }, orderBy: { createdAt: "desc" }, source: KIOSK_NAME });
      assert.match(await text(page.getByTestId("surgery-card")), /Catarata/);
      await page.getByTestId("tab-wristband").click();
      await page.getByTestId("wristband-printer").waitFor();
    },
  },
  {
    name: "a filter applied on the patient list's second page goes back to page 1: Patients asked from the first row again",
    async run({ launch, backend }) {
      backend.seed("SurgeryTypes", { data: { surgeryTypes: SURGERY_TYPES } });
      backend.seed("Patients", { data: { patients: { list: [patientRecord()], total: 30 } } });
      const { page } = await openPatients(launch, backend, "/patient/list");
      await page.getByTestId("patient-list-card").waitFor();
      const shownPage = () => text(page.locator('[data-testid="paginator-page"][aria-current="page"]'));
      await goToPage(page, 2);
      await eventually(() => backend.requests("Patients").at(-1)?.variables.skip === 12, { message: "the second page asked for" });
      await assertSettled(shownPage, "2", "the paginator on the second page");

      await filterBy(page, "surgeryTypeId", ["Catarata"]);
      const filtered = { surgeries: { some: { surgeryTypeId: { in: [2] } } } };
      await eventually(() => JSON.stringify(backend.requests("Patients").at(-1)?.variables.where) === JSON.stringify(filtered), {
        message: "the surgery type filter",
      });
      const { variables } = backend.requests("Patients").at(-1);
      assert.equal(variables.skip, 0, "the filtered list asked from its first row");
      assert.deepEqual(variables, { where: filtered, orderBy: { name: "asc" }, take: 12, skip: 0, source: KIOSK_NAME });
      await assertSettled(shownPage, "1", "the paginator back on page 1");
    },
  },
  {
    name: "the patient list's search bar opens the keyboard on a tap; the name tapped on it reaches Patients as typed, and its Enter sends nothing more",
    async run({ launch, backend }) {
      backend.seed("Patients", { data: { patients: { list: [patientRecord()], total: 1 } } });
      const { page } = await openPatients(launch, backend, "/patient/list");
      await page.getByTestId("patient-list-card").waitFor();
      await tapAt(page, page.getByPlaceholder("Pesquisar").first());
      await typeOnKeyboard(page, "jose");
      const searched = (r) => JSON.stringify(r.variables.where) === JSON.stringify({ name: { contains: "jose" } });
      await eventually(() => backend.requests("Patients").some(searched), { message: "the name search" });
      const asked = backend.requests("Patients").length;
      await tapKeys(page, ["Enter"]);
      await closeKeyboard(page);
      assert.equal(backend.requests("Patients").length, asked, "Enter asks for nothing more");
      assert.deepEqual(backend.requests("Patients").at(-1).variables, {
        where: { name: { contains: "jose" } },
        orderBy: { name: "asc" },
        take: 12,
        skip: 0,
        source: KIOSK_NAME,
      });
    },
  },
  {
    name: "a patient with many surgeries: the page scrolls its last row clear of the fixed footer, where a tap opens it",
    async run({ launch, backend }) {
      const patient = patientRecord({ surgeriesCount: 8 });
      backend.seed("Patient", { data: { patient } });
      backend.seed("SurgeriesLight", { data: { surgeriesLight: pastSurgeries(8, patient) } });
      const { page } = await openPatients(launch, backend, "/patient/view/5");
      const cards = page.getByTestId("surgery-card");
      await eventually(async () => (await cards.count()) === 8, { message: "eight surgeries" });
      await expectLayoutSound(page, "the patient's page with eight surgeries");
      // Swiped to the end of the surgeries, as a person looks for the oldest one.
      await cards.last().evaluate((card) => card.scrollIntoView({ block: "end" }));
      await expectLayoutSound(page, "the patient's page swiped to its last surgeries");
      await tapAt(page, cards.last());
      await page.getByRole("dialog").waitFor();
    },
  },
  {
    name: "an administrator edits a patient (no eye side sent, the own CPF not looked up) and deletes one; success only after the answers",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      backend.seed("Patient", { data: { patient: patientRecord() } });
      backend.seed("SurgeriesLight", { data: { surgeriesLight: [] } });
      backend.seed("UpdatePatient", [
        { errors: [{ message: "db down", code: "INTERNAL_SERVER_ERROR", exceptionId: "EXC-7" }] },
        { data: { updatePatient: patientRecord({ name: "José C. Silva" }) } },
      ]);
      backend.seed("DeletePatient", { data: { deletePatient: patientRecord() } });
      const { page } = await openPatients(launch, backend, "/patient/view/5");
      await page.getByTestId("patient-surgeries-tab").waitFor();
      await page.getByRole("button", { name: "Editar" }).click();
      await waitForPath(page, "/patient/edit/5");
      await page.getByTestId("patient-edit-dialog").waitFor();
      assert.equal(await page.getByTestId("eye-choices").count(), 0);
      assert.equal(await page.locator('input[name="birthDate"]').inputValue(), "10/05/1980");
      const dialog = page.getByTestId("patient-edit-dialog");
      await assertOpenedUntyped(page, dialog);
      assert.equal(await dialog.evaluate((body) => body.scrollTop), 0, "the title heads the dialog's body, unscrolled");
      const name = page.locator('input[name="name"]');
      await tapAt(page, name);
      await typeOnKeyboard(page, " Silva");
      const save = page.getByRole("button", { name: "Salvar" });
      await assertAboveKeyboard(page, name);
      await assertAboveKeyboard(page, save);
      await tapAt(page, save);
      await page.getByText("Tente novamente", { exact: false }).first().waitFor();
      assert.equal(await page.getByText("Paciente Atualizado").count(), 0, "a failed update shows no success");
      await page.getByRole("button", { name: "Tentar novamente" }).click();
      await page.getByText("Paciente Atualizado").waitFor();
      const sent = backend.requests("UpdatePatient").map((r) => r.variables);
      assert.equal(sent.length, 2);
      assert.deepEqual(sent[1], {
        updatePatientInput: {
          id: 5,
          cpf: "12345678901",
          name: "José Conceição Silva",
          birthDate: "1980-05-10",
          hasPlan: false,
          plan: null,
          observation: "Alérgico a dipirona",
        },
        source: KIOSK_NAME,
      });
      assert.equal(backend.requests("Patient").filter((r) => r.variables.cpf).length, 0, "the patient's own CPF is never looked up");
      await page.getByRole("button", { name: "OK" }).click();
      await waitForPath(page, "/patient/list");

      await page.goto("/patient/view/5");
      await page.getByRole("button", { name: "Excluir" }).click();
      await page.getByRole("dialog").getByRole("button", { name: "Excluir" }).click();
      await exactText(page.getByRole("dialog"), "Paciente Excluído").waitFor();
      assert.deepEqual(
        backend.requests("DeletePatient").map((r) => r.variables),
        [{ id: 5, source: KIOSK_NAME }],
      );
    },
  },
  {
    name: "the patient edit dialog at 1280x800: titled as a dialog, its fields away from the window's side edges",
    async run({ launch, backend }) {
      backend.seed("Patient", { data: { patient: patientRecord() } });
      const { page } = await openPatients(launch, backend, "/patient/edit/5");
      const dialog = page.getByTestId("patient-edit-dialog");
      await dialog.locator('input[name="cpf"]').waitFor();
      assert.deepEqual(await atSideEdges(dialog.locator(FORM_CONTROLS)), [], "the fields");
      const note = dialog.getByText("Máximo de 200 caracteres", { exact: true });
      await note.waitFor();
      assert.deepEqual(await atSideEdges(note), [], "the length note");
      assert.equal(await dialog.getByRole("heading", { name: "Editar paciente", exact: true }).count(), 1, "the dialog's title");
    },
  },
  {
    name: "the patient edit dialog closed by its close icon while its keyboard is open leaves no room for that keyboard on the patient's page",
    async run({ launch, backend }) {
      backend.seed("Patient", { data: { patient: patientRecord() } });
      backend.seed("SurgeriesLight", { data: { surgeriesLight: [] } });
      const { page } = await openPatients(launch, backend, "/patient/view/5");
      await page.getByTestId("patient-surgeries-tab").waitFor();
      await page.getByRole("button", { name: "Editar" }).click();
      const dialog = page.getByTestId("patient-edit-dialog");
      await tapAt(page, dialog.locator('input[name="name"]'));
      await openPanelTop(page);
      await tapAt(page, dialog.locator("..").getByRole("button", { name: "Close" }));
      await waitForPath(page, "/patient/view/5");
      await page.getByTestId("patient-surgeries-tab").waitFor();
      await assertNoKeyboardRoom(page);
    },
  },
  {
    name: "the patient's page is administered by every profile: CME and SURGERY see delete, leave and edit, edit through the edit route and delete",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      backend.seed("Patient", { data: { patient: patientRecord() } });
      backend.seed("SurgeriesLight", { data: { surgeriesLight: [] } });
      backend.seed("UpdatePatient", { data: { updatePatient: patientRecord() } });
      backend.seed("DeletePatient", { data: { deletePatient: patientRecord() } });
      for (const code of ["CME", "SURGERY"]) {
        const { page, pageErrors } = await openPatients(launch, backend, "/patient/view/5", { code });
        await page.getByTestId("patient-surgeries-tab").waitFor();
        const footer = page.getByTestId("admin-footer");
        assert.deepEqual(await texts(footer.getByRole("button")), ["Excluir", "Sair", "Editar"], code);
        await footer.getByRole("button", { name: "Editar", exact: true }).click();
        await waitForPath(page, "/patient/edit/5");
        await page.getByTestId("patient-edit-dialog").waitFor();
        await typeInField(page, page.locator('input[name="name"]'), `Jose ${code}`, { clear: true, close: true });
        await page.getByRole("button", { name: "Salvar" }).dispatchEvent("click");
        await page.getByText("Paciente Atualizado").waitFor();
        assert.equal(backend.requests("UpdatePatient").at(-1)?.variables.updatePatientInput.name, `Jose ${code}`);

        await page.goto("/patient/view/5");
        await footer.getByRole("button", { name: "Excluir", exact: true }).click();
        await page.getByRole("dialog").getByRole("button", { name: "Excluir" }).click();
        await page.getByText("excluído", { exact: false }).first().waitFor();
        assert.deepEqual(pageErrors, [], code);
      }
      assert.deepEqual(
        backend.requests("DeletePatient").map((r) => r.variables),
        Array(2).fill({ id: 5, source: KIOSK_NAME }),
      );
    },
  },
  {
    name: "discharge: vital signs, the signature drawn with the mouse, exact DischargeSurgery; a discharged surgery shows its term read-only",
    timeoutMs: 150_000,
    async run({ launch, backend }) {
      const started = finishedSurgery();
      backend.seed("Patient", { data: { patient: patientRecord() } });
      backend.seed("SurgeriesLight", { data: { surgeriesLight: [started, discharged()] } });
      backend.seed("Surgery", ({ variables }) => ({ data: { surgery: variables.id === 31 ? discharged() : started } }));
      backend.seed("DischargeSurgery", { data: { dischargeSurgery: { id: 30, patient: { id: 5, name: "José Conceição" } } } });
      const { page, pageErrors } = await openPatients(launch, backend, "/patient/view/5", {
        code: "SURGERY",
        // The place in the term is the installation's own setting.
        localConfig: { serverAddress: backend.url, name: KIOSK_NAME, dischargePlace: "Campinas" },
      });
      await page.getByTestId("surgery-card").first().waitFor();
      await page.getByTestId("surgery-card").first().click();
      await page.getByTestId("surgery-details-panel").waitFor();
      await page.getByTestId("discharge-terms-button").click();
      await page.getByTestId("discharge-form").waitFor();
      await typeInField(page, page.locator('input[name="arterialPressure"]'), "12080");
      await typeInField(page, page.locator('input[name="spo2Percent"]'), "98");
      await typeInField(page, page.locator('textarea[name="observation"]'), "Sem queixas", { close: true });
      await page.getByTestId("discharge-next").click();
      const term = page.getByTestId("discharge-terms-dialog");
      await term.getByTestId("discharge-term").waitFor();
      assert.match(await text(term.getByTestId("discharge-term-text")), /JOSÉ CONCEIÇÃO/);
      assert.match(await text(term.getByTestId("discharge-term-footer")), /^CAMPINAS, /);
      await dischargeTermDialog(page).getByTestId("discharge-submit").dispatchEvent("click");
      await eventually(async () => (await term.getByTestId("signature-box").getAttribute("data-error")) === "true", { message: "the missing signature" });
      assert.equal(backend.requests("DischargeSurgery").length, 0);

      await signDischargeTerm(page, "Maria da Graça");
      await page.getByText("Alta liberada com sucesso").waitFor();
      const [sent] = backend.requests("DischargeSurgery").map((r) => r.variables);
      const { signature, ...rest } = sent.input;
      assert.deepEqual(rest, { dischargeCompanion: "Maria da Graça", arterialPressure: "120/80", spo2Percent: 98, observation: "Sem queixas", id: 30 });
      assert.match(signature, /^data:image\/png;base64,/);
      assert.equal(sent.source, KIOSK_NAME);

      await dialogWith(page, "Alta liberada com sucesso").getByRole("button", { name: "OK" }).click();
      await page.getByTestId("surgery-card").nth(1).click();
      await page.getByTestId("discharge-terms-button").click();
      const readOnly = page.getByTestId("discharge-terms-dialog");
      await readOnly.getByTestId("discharge-companion").waitFor();
      assert.match(await text(readOnly.getByTestId("discharge-companion")), /MARIA CONCEIÇÃO/);
      assert.match(await text(readOnly.getByTestId("discharge-term-footer")), /14 DE DEZEMBRO DE 2026/);
      assert.match(await text(readOnly.getByTestId("discharge-term-footer")), /ANA SOUZA/);
      assert.equal(await dischargeTermDialog(page).getByTestId("discharge-submit").count(), 0);
      assert.match((await readOnly.getByTestId("signature-image").getAttribute("src")) ?? "", /uploads\/signatures\/31\.png$/);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: 'discharge term: "Liberar Alta" stands in the footer beside "Sair"; a failed DischargeSurgery offers its retry and a new ticket with the exception id; the success dialog\'s close ends the flow as its confirm does',
    timeoutMs: 150_000,
    async run({ launch, backend }) {
      seedSurgeryToDischarge(backend);
      backend.seed("DischargeSurgery", [
        { errors: [{ message: "db down", code: "INTERNAL_SERVER_ERROR", exceptionId: "EXC-DISCHARGE" }] },
        { data: { dischargeSurgery: { id: 30, patient: { id: 5, name: "José Conceição" } } } },
      ]);
      const { page, pageErrors } = await openPatients(launch, backend, "/patient/view/5", { code: "SURGERY" });
      const term = await openDischargeTerm(page);
      await assertSettled(() => footerButtons(dischargeTermDialog(page)), ["Sair", "Liberar Alta"], "the term's footer");
      assert.equal(await term.getByRole("button", { name: "Liberar Alta" }).count(), 0, "not in the term's body");
      await tapAt(page, term.locator('input[name="dischargeCompanion"]'));
      await tapKeys(page, ["m", "a", "r", "i", "a"]);
      await closeKeyboard(page);
      await term.getByTestId("signature-box").click();
      await drawSignature(page);
      await page.getByTestId("signature-pad-dialog").getByRole("button", { name: "Confirmar" }).click();
      await term.getByTestId("signature-image").waitFor();
      await dischargeTermDialog(page).getByRole("button", { name: "Liberar Alta" }).click();

      const failure = dialogWith(page, "Tente novamente e se o erro persistir contate o suporte.");
      await failure.getByTestId("exception-id").getByText("EXC-DISCHARGE", { exact: true }).waitFor();
      assert.deepEqual(await footerButtons(failure), ["Tentar novamente", "Abrir novo chamado"]);
      assert.equal(await page.getByText("Alta liberada com sucesso").count(), 0, "a failed discharge shows no success");
      await failure.getByRole("button", { name: "Tentar novamente" }).click();

      const success = dialogWith(page, "Alta liberada com sucesso");
      await success.waitFor();
      const [first, second] = backend.requests("DischargeSurgery").map((r) => r.variables);
      assert.deepEqual(second, first, "the retry sends the same term");
      assert.equal(first.input.dischargeCompanion, "maria");
      assert.deepEqual(await footerButtons(success), ["Sair", "OK"]);
      await success.getByRole("button", { name: "Sair" }).click();
      await page.getByTestId("surgery-dialog").waitFor({ state: "detached" });
      assert.equal(await success.count(), 0);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "discharge signature pad: a tap beside it loses nothing drawn; clear and confirm follow what the pad holds, reopened too; cancel keeps the signature confirmed before, which DischargeSurgery sends",
    timeoutMs: 150_000,
    async run({ launch, backend }) {
      seedSurgeryToDischarge(backend);
      backend.seed("DischargeSurgery", { data: { dischargeSurgery: { id: 30, patient: { id: 5, name: "José Conceição" } } } });
      const { page, pageErrors } = await openPatients(launch, backend, "/patient/view/5", { code: "SURGERY" });
      const term = await openDischargeTerm(page);
      await tapAt(page, term.locator('input[name="dischargeCompanion"]'));
      await typeOnKeyboard(page, "maria");
      await closeKeyboard(page);

      const pad = page.getByTestId("signature-pad-dialog");
      const box = term.getByTestId("signature-box");
      const empty = { cancel: "enabled", clear: "disabled", confirm: "disabled" };
      const drawn = { cancel: "enabled", clear: "enabled", confirm: "enabled" };
      await tapAt(page, box);
      await assertSettled(() => signaturePadButtons(page), empty, "the pad's buttons as it first opens");
      await drawSignature(page);
      await assertSettled(() => signaturePadButtons(page), drawn, "the pad's buttons once drawn on");
      await pad.getByRole("button", { name: "Cancelar", exact: true }).click();
      await pad.waitFor({ state: "detached" });
      await tapAt(page, box);
      await assertSettled(() => signaturePadButtons(page), empty, "the pad's buttons reopened after a cancel, with nothing confirmed");

      // A tap beside the pad, mid-signature.
      await drawSignature(page, [0.1, 0.4], [0.5, 0.6]);
      await page.mouse.click(8, 8);
      await afterRenders(page);
      assert.equal(await pad.count(), 1, "the pad stays open");
      await assertSettled(() => signaturePadButtons(page), drawn, "the pad's buttons after the tap beside it");
      await drawSignature(page, [0.5, 0.6], [0.9, 0.3]);
      await pad.getByRole("button", { name: "Confirmar", exact: true }).click();
      const image = term.getByTestId("signature-image");
      await image.waitFor();
      const confirmed = await image.getAttribute("src");

      // Reopened: the drawing is back; new strokes cancelled leave the confirmed one.
      await tapAt(page, box);
      await assertSettled(() => signaturePadButtons(page), drawn, "the pad's buttons reopened over the confirmed drawing");
      await drawSignature(page, [0.1, 0.9], [0.9, 0.9]);
      await pad.getByRole("button", { name: "Cancelar", exact: true }).click();
      await pad.waitFor({ state: "detached" });
      assert.equal(await image.getAttribute("src"), confirmed, "the box shows the signature confirmed before");
      assert.equal(await box.getAttribute("data-error"), null, "no error is marked");

      await dischargeTermDialog(page).getByRole("button", { name: "Liberar Alta" }).click();
      await page.getByText("Alta liberada com sucesso").waitFor();
      const [sent] = backend.requests("DischargeSurgery").map((r) => r.variables.input);
      assert.equal(sent.signature, confirmed, "the signature sent is the one the box shows");
      assert.equal(sent.dischargeCompanion, "maria");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: 'registration\'s wristband step: printers that cannot be listed show the failure and its retry, neither "Nenhuma impressora conectada" nor a finish; the retry lists them and the wristband prints',
    timeoutMs: 150_000,
    async run({ launch, backend }) {
      seedNewPatient(backend);
      const { page, bridge, pageErrors } = await openPatients(launch, backend, "/patient/register", {
        localConfig: { serverAddress: backend.url, name: KIOSK_NAME, printServerAddress: PRINT_SERVER },
        answers: { list_printers: { error: "print server unreachable" }, print_wristband: { value: null } },
      });
      await page.getByTestId("patient-information-step").waitFor();
      await typePatient(page, { cpf: "12345678901", birth: "10051980", name: NEW_PATIENT.name, eye: "OD" });
      await eventually(() => backend.requests("Patient").length === 1, { message: "the CPF look-up" });
      await stepper.next(page);
      await page.getByTestId("surgery-type-step").waitFor();
      await page.getByTestId("surgery-type-option").first().waitFor();
      await chooseSurgeryType(page, "Pterígio");
      await stepper.next(page);

      const failure = page.getByTestId("printer-listing-failure");
      await failure.getByText("Erro ao listar impressoras").waitFor();
      assert.equal(await page.getByText("Nenhuma impressora conectada").count(), 0, "a failed listing is no empty list");
      assert.notEqual((await stepper.nextButton(page).innerText()).trim(), "Finalizar");
      assert.equal(await stepper.nextButton(page).isDisabled(), true, "nothing to go on with before a wristband");
      assert.equal(backend.requests("CreatePatientWithSurgery").length, 1);

      bridge.answer("list_printers", { value: [ZEBRA] });
      await failure.getByRole("button", { name: "Tentar novamente" }).click();
      await pickPrinter(page, "ZEBRA-RECEPCAO");
      await eventually(() => bridge.callsOf("print_wristband").length === 1, { message: "the wristband" });
      assert.deepEqual(bridge.callsOf("print_wristband")[0].args.printer, ZEBRA);
      await page.getByTestId("print-completed").waitFor();
      assert.deepEqual(
        bridge.callsOf("list_printers").map((call) => call.args),
        [{ printServer: PRINT_SERVER }, { printServer: PRINT_SERVER }],
        "listed once, then once on the retry",
      );
      assert.equal(backend.requests("CreatePatientWithSurgery").length, 1, "the patient is created once");
      assert.deepEqual(pageErrors, []);
    },
  },
];
