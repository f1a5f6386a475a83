// Dialogs typed into on the on-screen keyboard in the real window at 1280x800: the triage's SpO2
// tapped and typed stands with its error above the dialog's footer and the keyboard, the footer's
// buttons in sight; a batch failure's "Observações", typed the same way, stands with the line under
// it above the wizard's risen footer and the keyboard; the marathon's lost-material reason is
// confirmed by tapping Confirmar where it stands above the keyboard.
import { AUTOCLAVE_A, batchRecord, installEquipmentBackend } from "../../../web/e2e/harness/equipmentBackend.mjs";
import { MARATHON_MATERIALS, installMarathonBackend, marathonEntry, marathonRecord } from "../../../web/e2e/harness/marathonBackend.mjs";
import { openRouteInPage } from "../../../web/e2e/harness/screenRoutes.mjs";
import { seedTriageSections, triageRecord } from "../../../web/e2e/harness/triage.mjs";
import { assertAboveKeyboard, byTestId, signIn, stepperNext, typeOnKeyboard, waitForStep } from "../screen.mjs";
import { PASSWORD, USERNAME, seedSignIn } from "../seeds.mjs";
import { KIOSK_NAME } from "../stack.mjs";
import { until } from "../webdriver.mjs";

const OPEN_ROUTE = `(${openRouteInPage})(arguments[0])`;
const SPO2 = 'input[name="spo2Percent"]';
const SPO2_ERROR = `${byTestId("triage-dialog")} [data-part="error-text"]`;
const REASON = `${byTestId("lost-material-dialog")} textarea[name="description"]`;
const LOST_REASON = "Ficou retido na unidade";
const FAILED_BATCH = batchRecord({ id: 30, batch: 40, status: "CLEANING", isCycleFinished: true, materialIds: [101, 102] });
const OBSERVATIONS = `${byTestId("batch-outcome-details")} textarea[name="reason"]`;
const FAILURE_REASON = "Indicador biologico positivo";

export default {
  name: "dialogs typed into on the on-screen keyboard: the triage's SpO2 and its error above the footer, a batch failure's observations above the wizard's footer, the marathon's lost reason confirmed on screen",
  screenshot: "fullstack-dialogs-with-keyboard.png",
  async run({ mark, kiosk, stack, assert, layout }) {
    const { backend } = stack;
    seedSignIn(backend, [
      { name: "Triagem", path: "/triage" },
      { name: "Mutirão", path: "/surgery-marathon" },
      { name: "Equipamentos", path: "/equipment" },
    ]);
    installEquipmentBackend(backend, { batches: [FAILED_BATCH] });
    const waiting = triageRecord();
    seedTriageSections(backend, { pending: [waiting] });
    backend.seed("InitTriage", {
      data: {
        initTriage: { ...waiting, startedAt: "2026-12-15T09:10:00.000Z" },
      },
    });
    const marathon = installMarathonBackend(backend, {
      current: marathonRecord({ materials: [marathonEntry(301)] }),
    });
    const locationId = marathon.current.location.id;
    const { session } = await kiosk();
    await signIn(session, USERNAME, PASSWORD);
    await session.waitForPath("/home");
    assert.deepEqual(await session.execute("return [innerWidth, innerHeight]"), [1280, 800], "the page's viewport");
    mark("signed in");

    await session.execute(OPEN_ROUTE, ["/triage"]);
    await session.click(`${byTestId("patient-section-Pending")} ${byTestId("person-card")}`, { timeoutMs: 30_000 });
    await session.find(byTestId("medical-record-panel"), { timeoutMs: 30_000 });
    await session.click(SPO2);
    await typeOnKeyboard(session, "150");
    await session.find(SPO2_ERROR, {
      text: "O valor deve estar entre 0 e 100%",
    });
    await assertAboveKeyboard(session, [SPO2, SPO2_ERROR, byTestId("open-observations"), byTestId("finish-triage")]);
    assert.equal(await session.execute(`return document.querySelector(arguments[0]).value`, [SPO2]), "150");
    await layout.check(session, "triage › SpO2 typed on the keyboard");
    mark("triage typed");

    await session.execute(OPEN_ROUTE, [`/equipment/failure-flow/${AUTOCLAVE_A.id}/${FAILED_BATCH.id}`]);
    await session.find(OBSERVATIONS, { timeoutMs: 30_000 });
    await session.click(OBSERVATIONS);
    await typeOnKeyboard(session, FAILURE_REASON);
    await assertAboveKeyboard(session, [
      [`${byTestId("batch-outcome-details")} label`, "Observações"],
      OBSERVATIONS,
      [`${byTestId("batch-outcome-details")} p`, "Máximo de 400 caracteres"],
      byTestId("stepper-prev"),
      byTestId("stepper-next"),
    ]);
    assert.equal(await session.execute(`return document.querySelector(arguments[0]).value`, [OBSERVATIONS]), FAILURE_REASON);
    await layout.check(session, "batch failure › observations typed on the keyboard");
    mark("batch failure typed");

    await session.execute(OPEN_ROUTE, ["/surgery-marathon/start"]);
    await session.find(byTestId("marathon-info"), { timeoutMs: 30_000 });
    await stepperNext(session);
    await waitForStep(session, 1);
    await session.click(`${byTestId("marathon-pending-grid")} ${byTestId("material-card")}`, { text: MARATHON_MATERIALS[0].name });
    await session.click(byTestId("marathon-inform-lost"));
    await session.find(REASON);
    assert.deepEqual(await session.all(`${byTestId("keyboard-panel")}[data-open="true"]`), [], "the dialog opens without the keyboard over it");
    await session.click(REASON);
    await typeOnKeyboard(session, LOST_REASON);
    const confirm = `${byTestId("lost-material-dialog")} button`;
    await assertAboveKeyboard(session, [REASON, [confirm, "Confirmar"]]);
    await layout.check(session, "marathon › lost reason typed on the keyboard");
    await session.click(confirm, { text: "Confirmar" });
    await until(async () => (await session.all(byTestId("lost-material-dialog"))).length === 0, { message: "the dialog closed" });
    await session.find(byTestId("marathon-processed-bar"));
    mark("lost reason confirmed");
    await stepperNext(session);
    await waitForStep(session, 2);
    await stepperNext(session);
    await until(() => backend.requests("StartSurgeryMarathon").length > 0, {
      timeoutMs: 30_000,
      message: "the start sent",
    });
    assert.deepEqual(
      backend.requests("StartSurgeryMarathon").map((r) => r.variables),
      [
        {
          input: {
            locationId,
            materials: [
              {
                materialId: 301,
                isReceived: false,
                nonReceivedReason: LOST_REASON,
              },
            ],
          },
          source: KIOSK_NAME,
        },
      ],
    );
    assert.deepEqual(backend.invalidRequests(), []);
  },
};
