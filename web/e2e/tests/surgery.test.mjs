// The surgery screen and its start wizard in a real browser, over a back-end that keeps the
// surgery's state: the triage warning, the start, the team, the record edited, materials read
// (one refused as in use elsewhere, one read twice), the finish with exact variables, the
// discharge, a cancellation, and each write's failure shown with the screen staying. The
// back-end refuses a material a surgery holds unless told to ignore that surgery, as the real one does.
import { typeCode } from "../harness/devices.mjs";
import { assert, eventually } from "../harness/expect.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { signDischargeTerm } from "../harness/patients.mjs";
import { dialogWith, fieldCaptions, messageOf, text, texts } from "../harness/screen.mjs";
import { stepper } from "../harness/stepper.mjs";
import { assertEqualHeights, assertInside, assertTextWhole, assertUncovered } from "../harness/drawn.mjs";
import { assertInWindow, assertTouchArea } from "../harness/placement.mjs";
import {
  cancelSurgery,
  chooseTeam,
  confirmMedicalRecord,
  openSurgery,
  readMaterial,
  readMaterialTold,
  readWristband,
  removeTeamMember,
  surgeryDialog,
  surgerySection,
  teamTags,
  unlockMedicalRecord,
} from "../harness/surgery.mjs";
import { OTHER_PATIENT, triageOf, waitingSurgery } from "../harness/surgeryBackend.mjs";
import { answerYes, confirmCancellation, expectOutcome, FLAGS_OFF, OUTCOMES } from "../harness/triage.mjs";
import { assertAboveKeyboard, typeInField, typeOnKeyboard } from "../harness/keyboardReach.mjs";
import { atSideEdges, FORM_CONTROLS } from "../harness/layout.mjs";
import { tapAt } from "../harness/placement.mjs";

const EXPECTED_FINISH = {
  input: {
    id: 30,
    surgeonId: 71,
    instrumentalistUsers: [80, 82],
    circulatingUsers: [81],
    cmeUsers: [],
    assessmentUsers: [],
    triageUsers: [],
    materialIds: [401],
    medicalRecord: {
      ...FLAGS_OFF,
      hasHypertension: true,
      isFasting: true,
      hadStroke: false,
      strokeOver6MonthsAgo: false,
      arterialPressure: "130/85",
      spo2Percent: "97",
      hgt: "",
    },
    observations: [{ observation: "lente trocada" }],
  },
  source: KIOSK_NAME,
};

/** What the kit in use by another patient's surgery is refused with. */
const KIT_402_IN_USE = {
  title: "Kit em uso",
  message: `Kit Facoemulsificação já está sendo utilizado na cirurgia ${OTHER_PATIENT}. Não é possível utilizá-lo em outra cirurgia.`,
};
const KIT_ALREADY_READ = { title: "Material já foi lido!", message: "O QR Code do material do tipo Kit já foi escaneado." };

/** Reads the code of a kit the surgery holds already: told so, and nothing is sent to attach it. @param {any} page @param {any} backend */
async function readKitAgain(page, backend) {
  const attachments = backend.requests("AddMaterialToSurgery").length;
  await readMaterialTold(page, "KIT-401", KIT_ALREADY_READ);
  assert.equal(await page.getByTestId("separated-material").count(), 1);
  assert.equal(backend.requests("AddMaterialToSurgery").length, attachments, "a kit read again is not attached again");
}

/** Starts the waiting patient's surgery from the dialog a wristband read opens. */
async function startSurgery(page, backend) {
  await readWristband(page, "PAT-000123");
  await surgeryDialog(page).getByTestId("surgery-triage-details").waitFor();
  await surgeryDialog(page).getByTestId("start-surgery-button").click();
  await page.getByTestId("team-step").waitFor();
  assert.deepEqual(
    backend.requests("StartSurgery").map((r) => r.variables),
    [{ id: 30, source: KIOSK_NAME }],
  );
}

/** The team: a surgeon chosen, then replaced by a second one; three instrumentalists, one removed again; one circulating nurse. */
async function enterTeam(page) {
  assert.equal(await stepper.nextButton(page).isDisabled(), true, "next waits for a surgeon");
  // A role nobody holds yet shows its placeholder.
  for (const [field, placeholder] of [
    ["surgeonId", "Selecione o Cirurgião"],
    ["triageUsers", "Selecione a Triagem"],
  ]) {
    assert.equal(await page.getByTestId(`team-field-${field}`).getByText(placeholder, { exact: true }).count(), 1, placeholder);
  }
  await chooseTeam(page, "surgeonId", ["Dra. Helena Prado"]);
  await chooseTeam(page, "surgeonId", ["Dr. Otávio Reis"]);
  assert.deepEqual(await page.getByTestId("team-field-surgeonId").getByText(/^Dr/).allInnerTexts(), ["Dr. Otávio Reis"]);
  await chooseTeam(page, "instrumentalistUsers", ["Ana Souza", "Bruno Lima", "Carla Dias"]);
  await removeTeamMember(page, "instrumentalistUsers", "Bruno Lima");
  assert.deepEqual(await texts(teamTags(page, "instrumentalistUsers")), ["Ana Souza", "Carla Dias"]);
  await chooseTeam(page, "circulatingUsers", ["Bruno Lima"]);
  await stepper.next(page);
  await page.getByTestId("surgery-checklist-step").waitFor();
}

/**
 * Changes the pressure and cancels, which puts back the pressure shown; then unlocks the record,
 * answers fasting yes and changes the pressure, and locks it again.
 */
async function editRecord(page) {
  const finish = page.getByTestId("finish-surgery");
  const pressure = page.locator('input[name="arterialPressure"]');
  await unlockMedicalRecord(page);
  await typeInField(page, pressure, "13085", { clear: true, close: true });
  assert.equal(await pressure.inputValue(), "130/85");
  await page.getByTestId("medical-record-panel").getByRole("button", { name: "Cancelar" }).click();
  assert.equal(await pressure.inputValue(), "120/80", "Cancelar puts back the pressure shown");
  await unlockMedicalRecord(page);
  await answerYes(page, "isFasting");
  await typeInField(page, pressure, "13085", { clear: true, close: true });
  assert.equal(await finish.isDisabled(), true, "no finish while the record is unlocked");
  await confirmMedicalRecord(page);
}

/** Reads the kit used elsewhere (refused, naming the other patient), then a free one, then that one again. */
async function readMaterials(page, backend) {
  await readMaterialTold(page, "KIT-402", KIT_402_IN_USE);
  assert.equal(await page.getByTestId("separated-material").count(), 0);

  await readMaterial(page, "KIT-401");
  const read = dialogWith(page, "Kit Catarata Premium");
  await read.waitFor();
  assert.deepEqual(await messageOf(read), { title: "Material lido", message: "Adicione mais materiais" });
  await read.getByRole("button").last().click();
  await page.getByTestId("separated-material").filter({ hasText: "Kit Catarata Premium" }).waitFor();
  await readKitAgain(page, backend);
  assert.deepEqual(
    backend.requests("AvailableMaterial").map((r) => r.variables),
    ["KIT-402", "KIT-401", "KIT-401"].map((barcode) => ({ barcode, ignoreSurgeryId: 30, source: KIOSK_NAME })),
  );
  assert.deepEqual(
    backend.requests("AddMaterialToSurgery").map((r) => r.variables),
    [{ id: 30, materialId: 401, source: KIOSK_NAME }],
  );
}

async function addObservation(page, observation) {
  await page.getByTestId("add-observation").click();
  const dialog = page.getByTestId("surgery-observation-dialog");
  const text = dialog.locator('textarea[name="currentObservationText"]');
  await tapAt(page, text);
  await typeOnKeyboard(page, observation);
  await assertAboveKeyboard(page, text, dialog.getByText("Máximo de 200 caracteres"));
  await assertAboveKeyboard(page, dialog.getByTestId("observation-close"));
  // The dialog's body scrolls above its footer: a swipe brings the editor's own button in sight.
  const save = dialog.getByTestId("save-observation");
  await save.scrollIntoViewIfNeeded();
  await assertAboveKeyboard(page, save);
  await tapAt(page, save);
  const saved = await expectOutcome(page, OUTCOMES.observationSaved);
  await saved.getByRole("button", { name: "Sair" }).click();
  await dialog.getByTestId("saved-observation").filter({ hasText: "LENTE TROCADA" }).waitFor();
  await dialog.getByTestId("observation-close").click();
  await dialog.waitFor({ state: "detached" });
}

/** Through the wizard up to a finish that can be pressed. */
async function recordSurgery(page, backend) {
  await startSurgery(page, backend);
  await enterTeam(page);
  const finish = page.getByTestId("finish-surgery");
  assert.equal(await finish.isDisabled(), true, "no finish without a separated material");
  await editRecord(page);
  await readMaterials(page, backend);
  await addObservation(page, "  lente trocada ");
  await eventually(async () => !(await finish.isDisabled()), { message: "finish enabled" });
}

export default [
  {
    name: "the vital signs are captioned without a required star, in the surgery's triage details and in the start wizard's locked record",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      const { page } = await openSurgery(launch, backend);
      const captions = ["Pressão Arterial (mmHg):", "SPO2 (%):", "HGT (mg/dL):"].map((caption) => ({ caption, required: false }));
      await readWristband(page, "PAT-000123");
      await surgeryDialog(page).getByTestId("surgery-triage-details").waitFor();
      assert.deepEqual(await fieldCaptions(surgeryDialog(page).getByTestId("vital-signs")), captions, "the triage details");
      await surgeryDialog(page).getByTestId("start-surgery-button").click();
      await page.getByTestId("team-step").waitFor();
      await chooseTeam(page, "surgeonId", ["Dr. Otávio Reis"]);
      await stepper.next(page);
      const record = page.getByTestId("surgery-checklist-step");
      await record.getByTestId("vital-signs").waitFor();
      assert.deepEqual(await fieldCaptions(record.getByTestId("vital-signs")), captions, "the wizard's record");
    },
  },
  {
    name: "a patient whose triage is not done gets the warning, from the card and from the wristband; the next code is read after closing it",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      const untriaged = waitingSurgery({ triage: triageOf({ status: "PENDING", finishedAt: null }) });
      const { page } = await openSurgery(launch, backend, { surgeries: [untriaged] });
      await surgerySection(page, "Pending").getByText("José Conceição").click();
      const warning = page.getByTestId("triage-warning");
      await warning.getByText("Paciente ainda em triagem").waitFor();
      await warning.getByRole("button", { name: "Fechar" }).click();
      await warning.waitFor({ state: "detached" });

      await readWristband(page, "PAT-000123");
      await warning.getByText("O paciente ainda está em triagem e não foi liberado para cirurgia.").waitFor();
      await warning.getByRole("button", { name: "Fechar" }).click();
      await readWristband(page, "PAT-000123");
      await warning.waitFor();
      assert.equal(backend.requests("ActiveSurgeryByPatientBarcode").length, 2);
      assert.equal(backend.requests("StartSurgery").length, 0);
    },
  },
  {
    name: "the surgery is started, the team entered, the record edited, two materials read (one in use elsewhere), FinishSurgery sent whole, then the discharge",
    timeoutMs: 180_000,
    async run({ launch, backend }) {
      const { page, pageErrors } = await openSurgery(launch, backend);
      await recordSurgery(page, backend);
      await page.getByTestId("finish-surgery").click();
      const finished = page.getByTestId("surgery-finished-step");
      await finished.getByText(OUTCOMES.surgeryFinished.title).waitFor();
      assert.deepEqual(await messageOf(finished), OUTCOMES.surgeryFinished);
      assert.deepEqual(
        backend.requests("FinishSurgery").map((r) => r.variables),
        [EXPECTED_FINISH],
      );

      await stepper.next(page);
      await page.getByTestId("surgery-screen").waitFor();
      // The finished surgery waits for its discharge: its card opens on the discharge; a read, on its details.
      await readWristband(page, "PAT-000123");
      await surgeryDialog(page).getByTestId("surgery-details-panel").waitFor();
      await surgeryDialog(page).getByTestId("discharge-button").click();
      await page.getByTestId("discharge-form").waitFor();
      await typeInField(page, page.locator('input[name="arterialPressure"]'), "12080");
      // Tapped and typed on the keyboard, the SpO2 stands above it, and so does the button that goes on.
      const spo2 = page.locator('input[name="spo2Percent"]');
      const next = surgeryDialog(page).getByTestId("discharge-next");
      await tapAt(page, spo2);
      await typeOnKeyboard(page, "98");
      await assertAboveKeyboard(page, spo2);
      await assertAboveKeyboard(page, next);
      await tapAt(page, next);
      await signDischargeTerm(page, "Maria da Graça");
      (await expectOutcome(page, OUTCOMES.dischargeReleased)).getByRole("button", { name: "OK" }).click();
      await surgeryDialog(page).waitFor({ state: "detached" });
      const [discharge] = backend.requests("DischargeSurgery").map((r) => r.variables.input);
      assert.equal(discharge.id, 30);
      assert.equal(discharge.dischargeCompanion, "Maria da Graça");
      // Discharged, the patient leaves the waiting section and shows the signed term.
      await eventually(async () => (await surgerySection(page, "Pending").getByText("José Conceição").count()) === 0, {
        message: "the patient left the waiting section",
      });
      await surgerySection(page, "Finished").getByText("José Conceição").click();
      await surgeryDialog(page).getByTestId("discharge-terms-button").waitFor();
      assert.equal(await surgeryDialog(page).getByTestId("discharge-button").count(), 0);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "the triage's observations open from the dialog's record, scrolled down to and tapped, in the window; closing returns to the record before closing the dialog",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      const { page } = await openSurgery(launch, backend);
      await readWristband(page, "PAT-000123");
      const dialog = surgeryDialog(page);
      await dialog.getByText("Prontuário").waitFor();
      // Scrolled down to the box as a finger does, then tapped where it is drawn.
      const observationsBox = dialog.getByTestId("observations-box");
      await observationsBox.hover();
      await page.mouse.wheel(0, 2000);
      await tapAt(page, observationsBox);
      const heading = dialog.getByRole("heading", { name: "Observações", exact: true });
      const saved = dialog.getByTestId("saved-observation").filter({ hasText: "PACIENTE ANSIOSO" });
      await saved.waitFor();
      await assertUncovered(heading, "the observations' heading");
      await assertInWindow(page, saved);
      assert.equal(await dialog.getByText("Prontuário").count(), 0, "the list takes the record's place");
      assert.equal(await dialog.getByTestId("save-observation").count(), 0, "the triage's list is read-only");

      await dialog.getByTestId("surgery-dialog-back").click();
      await dialog.getByText("Prontuário").waitFor();
      await dialog.getByTestId("start-surgery-button").waitFor();
      await dialog.getByTestId("surgery-dialog-back").click();
      await dialog.waitFor({ state: "detached" });
    },
  },
  {
    name: "a triage's long list of observations swiped to its end: Voltar brings the record back at its top, its heading in sight",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      const observations = Array.from({ length: 12 }, (_, index) => ({
        id: 200 + index,
        observation: `Observação ${index + 1}`,
        photo: null,
        triageId: 12,
        createdAt: "2026-12-15T09:15:00.000Z",
      }));
      const { page } = await openSurgery(launch, backend, { surgeries: [waitingSurgery({ triage: triageOf({ observations }) })] });
      await readWristband(page, "PAT-000123");
      const dialog = surgeryDialog(page);
      const body = dialog.locator(".chakra-dialog__body");
      const observationsBox = dialog.getByTestId("observations-box");
      await observationsBox.hover();
      await page.mouse.wheel(0, 2000);
      await tapAt(page, observationsBox);
      const rows = dialog.getByTestId("saved-observation");
      await eventually(async () => (await rows.count()) === 12, { message: "the twelve observations" });
      // Swiped to the end of the list, as a person reads the oldest one.
      await rows.last().hover();
      await page.mouse.wheel(0, 3000);
      await eventually(async () => (await body.evaluate((box) => box.scrollTop)) > 0, { message: "the list swiped down" });
      await tapAt(page, dialog.getByTestId("surgery-dialog-back"));
      const heading = dialog.getByRole("heading", { name: "Detalhes da Triagem", exact: true });
      await heading.waitFor();
      await assertInWindow(page, heading);
      await assertUncovered(heading, "the record's heading");
      assert.equal(await body.evaluate((box) => box.scrollTop), 0, "the record starts at the body's top");
    },
  },
  {
    name: "a surgery continued from the wristband opens the wizard with the materials attached before, without starting it again; one of them read again is told already read",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      const started = waitingSurgery({ startedAt: "2026-12-15T10:00:00.000Z", status: "IN_PROGRESS", materialsCount: 1 });
      const { page, state } = await openSurgery(launch, backend, { surgeries: [started] });
      state.attached.set(30, [401]);
      await readWristband(page, "PAT-000123");
      await page.getByTestId("team-step").waitFor();
      await chooseTeam(page, "surgeonId", ["Dra. Helena Prado"]);
      await stepper.next(page);
      await page.getByTestId("surgery-materials-panel").getByTestId("separated-material").filter({ hasText: "Kit Catarata Premium" }).waitFor();
      assert.equal(await page.getByTestId("separated-material").count(), 1);
      assert.deepEqual(
        backend.requests("Surgery").map((r) => r.variables),
        [{ id: 30, source: KIOSK_NAME }],
      );
      assert.equal(backend.requests("StartSurgery").length, 0);
      await eventually(async () => !(await page.getByTestId("finish-surgery").isDisabled()), { message: "finish enabled by the attached kit" });
      await readKitAgain(page, backend);
    },
  },
  {
    name: "a cancellation: a reason too short is refused, a failed CancelSurgery is shown and retried with the reason kept, the trimmed reason is sent",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      const { page, state } = await openSurgery(launch, backend);
      await surgerySection(page, "Pending").getByText("José Conceição").click();
      await surgeryDialog(page).getByTestId("surgery-triage-details").waitFor();
      state.failNext.add("CancelSurgery");
      await cancelSurgery(page, "desistencia");
      const dialog = page.getByTestId("cancel-surgery-dialog");
      await dialog.getByText("O motivo deve conter pelo menos 12 caracteres").waitFor();
      assert.equal(backend.requests("CancelSurgery").length, 0);

      await confirmCancellation(page, "  paciente desistiu da cirurgia ");
      const failure = dialogWith(page, "Ops, um erro ocorreu!");
      await failure.getByTestId("exception-id").getByText("EXC-CANCELSURGERY").waitFor();
      assert.equal(await dialogWith(page, "Cancelamento realizado com sucesso!").count(), 0);
      await failure.getByRole("button", { name: "Tentar novamente" }).click();
      const cancelled = await expectOutcome(page, OUTCOMES.surgeryCancelled);
      const expected = { input: { id: 30, cancellationReason: "paciente desistiu da cirurgia" }, source: KIOSK_NAME };
      assert.deepEqual(
        backend.requests("CancelSurgery").map((r) => r.variables),
        [expected, expected],
      );

      await cancelled.getByRole("button").last().click();
      await surgerySection(page, "Pending").getByText("Nenhum paciente aguardando cirurgia").waitFor();
    },
  },
  {
    name: "a failed StartSurgery is shown and the dialog stays; pressing Iniciar again opens the wizard",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      const { page, state } = await openSurgery(launch, backend);
      state.failNext.add("StartSurgery");
      await readWristband(page, "PAT-000123");
      await surgeryDialog(page).getByTestId("start-surgery-button").click();
      const failure = page.getByTestId("start-surgery-error");
      await failure.getByText("EXC-STARTSURGERY").waitFor();
      await failure.getByRole("button", { name: "Fechar" }).click();
      await failure.waitFor({ state: "detached" });
      assert.equal(await page.getByTestId("team-step").count(), 0);
      await surgeryDialog(page).getByTestId("start-surgery-button").click();
      await page.getByTestId("team-step").waitFor();
      assert.equal(backend.requests("StartSurgery").length, 2);
    },
  },
  {
    name: "failed AddMaterialToSurgery and FinishSurgery are shown, the step keeps everything, and the retries succeed; a kit taken elsewhere between its look-up and its attachment is refused",
    timeoutMs: 150_000,
    async run({ launch, backend }) {
      const { page, state } = await openSurgery(launch, backend);
      await startSurgery(page, backend);
      await chooseTeam(page, "surgeonId", ["Dra. Helena Prado"]);
      await stepper.next(page);
      await page.getByTestId("surgery-checklist-step").waitFor();

      state.failNext.add("AddMaterialToSurgery");
      await readMaterial(page, "KIT-401");
      const addFailure = dialogWith(page, "EXC-ADDMATERIALTOSURGERY");
      await addFailure.getByText("EXC-ADDMATERIALTOSURGERY").waitFor();
      assert.equal(await page.getByTestId("separated-material").count(), 0);
      assert.equal(await page.getByTestId("finish-surgery").isDisabled(), true);
      await addFailure.getByRole("button").last().click();
      await addFailure.waitFor({ state: "detached" });
      await readMaterial(page, "KIT-401");
      await dialogWith(page, "Kit Catarata Premium").getByRole("button").last().click();
      await page.getByTestId("separated-material").waitFor();

      // The look-up finds the kit free; another surgery takes it before the attachment.
      state.inUse.delete(402);
      state.takenMeanwhile.add(402);
      await readMaterialTold(page, "KIT-402", KIT_402_IN_USE);
      assert.equal(await page.getByTestId("separated-material").count(), 1, "the kit taken elsewhere is not separated");
      assert.deepEqual(
        backend.requests("AddMaterialToSurgery").map((r) => r.variables.materialId),
        [401, 401, 402],
      );

      state.failNext.add("FinishSurgery");
      const finish = page.getByTestId("finish-surgery");
      await eventually(async () => !(await finish.isDisabled()), { message: "finish enabled" });
      await finish.click();
      const failure = dialogWith(page, "Ops, um erro ocorreu!");
      await failure.getByTestId("exception-id").getByText("EXC-FINISHSURGERY").waitFor();
      assert.equal(await page.getByTestId("surgery-finished-step").count(), 0);
      await failure.getByRole("button", { name: "Tentar novamente" }).click();
      await page.getByTestId("surgery-finished-step").waitFor();
      const sent = backend.requests("FinishSurgery").map((r) => r.variables.input);
      assert.equal(sent.length, 2);
      assert.deepEqual(sent[1], sent[0]);
      assert.deepEqual(sent[1].materialIds, [401]);
      assert.equal(sent[1].surgeonId, 70);
    },
  },
  {
    name: "the surgery's observation dialog at 1280x800: its body's fields away from the window's side edges, the length note whole",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      const { page } = await openSurgery(launch, backend);
      await startSurgery(page, backend);
      await chooseTeam(page, "surgeonId", ["Dra. Helena Prado"]);
      await stepper.next(page);
      await page.getByTestId("surgery-checklist-step").waitFor();
      await page.getByTestId("add-observation").click();
      const dialog = page.getByTestId("surgery-observation-dialog");
      await dialog.locator('textarea[name="currentObservationText"]').waitFor();
      // The footer's button spans the window, as every dialog's does; the body's fields keep a margin.
      const body = dialog.locator(".chakra-dialog__body");
      assert.deepEqual(await atSideEdges(body.locator(FORM_CONTROLS)), [], "the fields");
      const note = body.getByText("Máximo de 200 caracteres", { exact: true });
      await note.waitFor();
      assert.deepEqual(await atSideEdges(note), [], "the length note");
      await assertTextWhole(note, "the length note");
    },
  },
  {
    name: "a material's code read on the surgery screen is told apart from an unknown patient code",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      const { page } = await openSurgery(launch, backend);
      await readWristband(page, "KIT-401");
      const refusal = page.getByTestId("patient-code-error");
      await refusal.getByText("QR Code de material").waitFor();
      await refusal.getByText("Kit Catarata Premium").waitFor();
      assert.match(await text(refusal), /material do tipo kit/i);
      await refusal.getByRole("button", { name: "Fechar" }).click();
      await refusal.waitFor({ state: "detached" });

      await readWristband(page, "PAT-999999");
      await refusal.getByText("Paciente não encontrado").waitFor();
      assert.deepEqual(
        backend.requests("Material").map((r) => r.variables.barcode),
        ["KIT-401", "PAT-999999"],
      );
      assert.equal(await surgeryDialog(page).count(), 0);
    },
  },
  {
    name: "surgery on the kiosk's screen: the dialog's footer buttons stand equally tall, and the team's name tags hold their close buttons, each pressed over a finger's area",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      const { page } = await openSurgery(launch, backend);
      await readWristband(page, "PAT-000123");
      const dialog = surgeryDialog(page);
      await dialog.getByTestId("surgery-triage-details").waitFor();
      await assertEqualHeights(
        dialog.locator('[data-testid="surgery-dialog-back"], [data-testid="cancel-surgery-button"], [data-testid="start-surgery-button"]'),
        "Voltar, Cancelar Cirurgia and Iniciar",
      );
      await dialog.getByTestId("start-surgery-button").click();
      await page.getByTestId("team-step").waitFor();
      await chooseTeam(page, "instrumentalistUsers", ["Ana Souza", "Carla Dias"]);
      const tags = teamTags(page, "instrumentalistUsers");
      await tags.nth(1).waitFor();
      for (const tag of await tags.all()) await assertInside(tag.getByRole("button"), tag, `the tag "${await tag.innerText()}"`);
      await assertTouchArea(page.getByTestId("team-field-box").getByRole("button"), "the name tags' close buttons");
      await page.getByTestId("team-field-instrumentalistUsers").getByTestId("team-field-box").click();
      const picker = page.getByTestId("team-select-dialog");
      await picker.locator(".chakra-tag__root").nth(1).waitFor();
      await assertTouchArea(picker.locator(".chakra-tag__root").getByRole("button"), "the picker's name tags' close buttons");
    },
  },
];
