// Every way to finish a form obeys the rule that greys its finishing button: the keyboard's own
// "Enter", tapped where it is drawn, does what the button does, and nothing while it is greyed.
import { KIOSK_NAME, selfUserSeed } from "../harness/fixture.mjs";
import { fillSupportForm, openSignedIn, saveSupportForm } from "../harness/support.mjs";
import { field, texts } from "../harness/screen.mjs";
import { afterRenders, assert, eventually } from "../harness/expect.mjs";
import { tapKeys, typeInField } from "../harness/keyboardReach.mjs";
import { openPatients, SURGERY_TYPES } from "../harness/patients.mjs";
import { openEquipmentPage } from "../harness/equipment.mjs";
import { AUTOCLAVE_A, batchRecord } from "../harness/equipmentBackend.mjs";
import { tapAt } from "../harness/placement.mjs";
import { sentVariables } from "../harness/sentRequests.mjs";
import { EDITED_KIT, openEdit, tabsFooter } from "../harness/materialEdit.mjs";
import {
  answerYes,
  confirmCancellation,
  openCancellation,
  expectOutcome,
  finishedTriage,
  finishTriageButton,
  HYPERTENSION_RECORD,
  openObservations,
  OUTCOMES,
  patientSection,
  seedTriageSections,
  tapPatient,
  triageDialog,
  triageRecord,
  typeVitalSigns,
} from "../harness/triage.mjs";

/** A triage already started, opened from its card. */
async function openStartedTriage(launch, backend) {
  seedTriageSections(backend, { pending: [triageRecord({ startedAt: "2026-12-15T09:10:00.000Z" })] });
  const opened = await openPatients(launch, backend, "/triage");
  await patientSection(opened.page, "Pending").getByTestId("person-card").waitFor();
  await tapPatient(opened.page, "Pending", "José Conceição");
  await triageDialog(opened.page).getByTestId("medical-record-panel").waitFor();
  return opened;
}

/** Answers `operation` only once the test lets it go; answers `answer` then. */
function holdAnswer(backend, operation, answer) {
  let release = () => {};
  const held = new Promise((resolve) => (release = () => resolve(answer)));
  backend.seed(operation, () => held);
  return () => release();
}

/** Taps a field where it is drawn, then the keyboard's own "Enter". */
async function enterFrom(page, input) {
  await tapAt(page, input);
  await tapKeys(page, ["Enter"]);
  await afterRenders(page);
}

export default [
  {
    name: "triage: with the vital signs typed and every answer no, the keyboard's Enter sends nothing, as Finalizar Triagem is greyed; with one yes it finishes",
    async run({ launch, backend }) {
      const { page, pageErrors } = await openStartedTriage(launch, backend);
      const sent = sentVariables(page, "FinishTriage");
      backend.seed("FinishTriage", { data: { finishTriage: finishedTriage() } });
      await typeVitalSigns(page, { pressure: "12080", spo2: "97" });
      assert.equal(await finishTriageButton(page).isDisabled(), true, "no answer yes: Finalizar Triagem is greyed");
      const spo2 = page.locator('input[name="spo2Percent"]');
      await enterFrom(page, spo2);
      assert.deepEqual(sent, [], "Enter with every answer no sends no FinishTriage");
      assert.equal(await page.getByText(OUTCOMES.triageFinished.title).count(), 0);

      await answerYes(page, "hasHypertension");
      await eventually(async () => !(await finishTriageButton(page).isDisabled()), { message: "finish enabled" });
      await enterFrom(page, spo2);
      await expectOutcome(page, OUTCOMES.triageFinished);
      assert.deepEqual(
        sent.map(({ source: _source, ...variables }) => variables),
        [
          {
            finishTriageInput: {
              triageId: 12,
              medicalRecord: HYPERTENSION_RECORD,
            },
          },
        ],
      );
      assert.deepEqual(
        backend.requests("FinishTriage").map((r) => r.variables.source),
        [KIOSK_NAME],
      );
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "triage observation view: a text typed and not added, then the keyboard's Enter, warns as Fechar does; cancelling keeps the text, which Finalizar then sends once added",
    async run({ launch, backend }) {
      const { page, pageErrors } = await openStartedTriage(launch, backend);
      const sent = sentVariables(page, "FinishTriage");
      backend.seed("FinishTriage", { data: { finishTriage: finishedTriage() } });
      await answerYes(page, "hasHypertension");
      await typeVitalSigns(page, { pressure: "12080", spo2: "97" });
      await openObservations(page);
      const text = page.locator('textarea[name="currentObservationText"]');
      await typeInField(page, text, "alergia a dipirona");
      await tapKeys(page, ["Enter"]);
      const warning = page.getByTestId("unsaved-observation");
      await warning.getByText("Alterações não adicionadas").waitFor();
      await warning.getByRole("button", { name: "Cancelar" }).click();
      await warning.waitFor({ state: "detached" });
      assert.equal(await text.inputValue(), "alergia a dipirona", "the text typed is still there to add");

      await page.getByTestId("save-observation").click();
      await expectOutcome(page, OUTCOMES.observationSaved);
      await page.getByRole("button", { name: "Sair" }).click();
      await enterFrom(page, text);
      await triageDialog(page).getByTestId("medical-record-panel").waitFor();
      await finishTriageButton(page).click();
      await expectOutcome(page, OUTCOMES.triageFinished);
      assert.deepEqual(
        sent.map((variables) => variables.finishTriageInput.observations),
        [[{ observation: "alergia a dipirona" }]],
      );
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "a form being sent greys its button, and the keyboard's Enter tapped again sends nothing more: sign-in, a new ticket, the profile, a surgery cancellation",
    async run({ launch, backend }) {
      const failure = { errors: [{ message: "Invalid credentials", code: "UNAUTHENTICATED" }] };
      const forms = [
        {
          form: "sign-in",
          operation: "TotemLogin",
          answer: failure,
          async open() {
            const opened = await launch({ localConfig: { serverAddress: backend.url, name: KIOSK_NAME } });
            await opened.page.goto("/login");
            await opened.page.getByTestId("login-screen").waitFor();
            return opened;
          },
          async send(page) {
            await typeInField(page, field(page, "username"), "ana.souza", { clear: true });
            await typeInField(page, field(page, "password"), "Senha 1", { clear: true });
            await tapKeys(page, ["Enter"]);
          },
          button: (page) => page.getByTestId("login-submit"),
          again: (page) => field(page, "password"),
        },
        {
          form: "new ticket",
          operation: "CreateTicket",
          answer: { data: { createGlpiTicket: { id: 91 } } },
          open: () => openSignedIn(launch, "/support/new-ticket", { backend }),
          async send(page) {
            await fillSupportForm(page, { subject: "impressora", description: "nao imprime" });
            await saveSupportForm(page);
          },
          button: (page) => page.getByTestId("support-form-save"),
          again: (page) => page.locator('input[name="subject"]'),
        },
        {
          form: "profile",
          operation: "SelfUpdateUserProfile",
          answer: failure,
          async open() {
            backend.seed("SelfUser", selfUserSeed());
            const opened = await openSignedIn(launch, "/user-profile", { backend });
            await opened.page.getByTestId("user-profile-screen").waitFor();
            return opened;
          },
          send: (page) => enterFrom(page, field(page, "name")),
          button: (page) => page.getByTestId("profile-save"),
          again: (page) => field(page, "name"),
        },
        {
          form: "surgery cancellation",
          operation: "CancelSurgery",
          answer: failure,
          async open() {
            seedTriageSections(backend, { finished: [finishedTriage()] });
            const opened = await openPatients(launch, backend, "/triage");
            await tapPatient(opened.page, "Finished", "José Conceição");
            await openCancellation(opened.page, triageDialog(opened.page).getByTestId("cancel-surgery"));
            return opened;
          },
          send: (page) => confirmCancellation(page, "Paciente com febre alta"),
          // Still the dialog's own button once the failure's dialog lies over it (and hides it from roles).
          button: (page) => page.getByTestId("cancel-surgery-dialog").getByRole("button", { name: "Cancelar", exact: true, includeHidden: true }),
          again: (page) => page.locator('textarea[name="cancellationReason"]'),
        },
      ];
      for (const { form, operation, answer, open, send, button, again } of forms) {
        const release = holdAnswer(backend, operation, answer);
        const { page, pageErrors } = await open();
        const sent = sentVariables(page, operation);
        await send(page);
        await eventually(async () => sent.length === 1 && (await button(page).isDisabled()), { message: `${form}: sent and greyed` });
        await enterFrom(page, again(page));
        assert.equal(sent.length, 1, `${form}: Enter while it is sent sends nothing more`);
        release();
        await eventually(async () => !(await button(page).isDisabled()), { message: `${form}: answered` });
        assert.equal(backend.requests(operation).length, 1, `${form}: one ${operation}`);
        assert.deepEqual(pageErrors, [], form);
        await page.close();
      }
    },
  },
  {
    name: "a greyed Próximo or Salvar: the keyboard's Enter typed in one of its fields neither moves on nor sends anything (patient registration, batch outcome, a kit edit short of its minimum)",
    async run({ launch, backend }) {
      const steps = [
        {
          wizard: "patient registration",
          operations: ["CreatePatientWithSurgery"],
          async open() {
            backend.seed("SurgeryTypes", { data: { surgeryTypes: SURGERY_TYPES } });
            backend.seed("Patient", { data: { patient: null } });
            const opened = await openPatients(launch, backend, "/patient/register");
            await opened.page.getByTestId("patient-information-step").waitFor();
            return opened;
          },
          field: (page) => page.locator('input[name="name"]'),
        },
        {
          wizard: "batch outcome",
          operations: ["UpdateBatchStatus"],
          open: () =>
            openEquipmentPage({ launch, backend }, `/equipment/success-flow/${AUTOCLAVE_A.id}/31`, {
              batches: [batchRecord({ id: 31, batch: 45, status: "CLEANING", isCycleFinished: true, materialIds: [201] })],
            }),
          field: (page) => page.locator('textarea[name="reason"]'),
        },
        {
          wizard: "kit edit with only its box",
          operations: ["UpdateKit"],
          async open() {
            backend.seed("Kit", { data: { kit: { ...EDITED_KIT, kitItems: EDITED_KIT.kitItems.filter((item) => item.isPackage) } } });
            backend.seed("UpdateKit", { data: { updateKit: { id: 40, name: "kit parto" } } });
            const opened = await openEdit(launch, backend, "/edit/kit/40");
            await opened.page.getByTestId("edit-kit-details").waitFor();
            return opened;
          },
          field: (page) => field(page, "name"),
          next: (page) => tabsFooter(page).save,
          // The tabs have no steps: what stays is the tab shown (none while the kit is being saved).
          place: async (page) => (await texts(page.getByRole("tab", { selected: true }))).join(),
        },
      ];
      const stepperNext = (page) => page.getByTestId("stepper-next");
      const stepShown = (page) => page.getByTestId("stepper").getAttribute("data-step");
      for (const { wizard, operations, open, field: typed, next = stepperNext, place = stepShown } of steps) {
        const { page, pageErrors } = await open();
        await next(page).waitFor();
        const before = await place(page);
        await typeInField(page, typed(page), "maria");
        assert.equal(await next(page).isDisabled(), true, `${wizard}: its finishing button greyed`);
        await tapKeys(page, ["Enter"]);
        await afterRenders(page);
        assert.equal(await place(page), before, `${wizard}: the step stays`);
        assert.deepEqual(
          operations.map((operation) => backend.requests(operation).length),
          operations.map(() => 0),
          `${wizard}: nothing sent`,
        );
        assert.deepEqual(pageErrors, [], wizard);
        await page.close();
      }
    },
  },
];
