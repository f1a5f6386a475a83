// Password sign-in and a full kit inspection: the sensor step passes on the pseudo-terminal scale's
// zero, the kit code arrives as a scanner types it, the items are confirmed but one, which becomes
// a divergence with a described reason, and the kit's label prints to the share.
import { readPrintedJob } from "../labels.mjs";
import { scanCode } from "../scanner.mjs";
import { byTestId, chooseOption, closeKeyboard, dialogWith, fillField, pickPrinter, signIn, stepperNext, waitForStep } from "../screen.mjs";
import { PASSWORD, SIGN_IN_VARIABLES, USERNAME, seedSignIn } from "../seeds.mjs";
import { KIOSK_NAME, PRINTER } from "../stack.mjs";
import { until } from "../webdriver.mjs";

const KIT_CODE = "KIT-100";
const entry = (id, name, { barcode = null, isPackage = false } = {}) => ({ id, name, isPackage, barcode: null, material: { barcode, name, photo: null } });
const KIT_ITEMS = [
  entry(71, "Tesoura Metzenbaum", { barcode: "IT-71" }),
  entry(72, "Pinça Kelly", { barcode: "IT-72" }),
  entry(73, "Gaze dobrada"),
  entry(74, "Campo cirúrgico", { isPackage: true }),
];
const KIT = {
  id: 500,
  referenceId: 7,
  materialId: 500,
  barcode: KIT_CODE,
  name: "Kit Curativo",
  itemsCount: KIT_ITEMS.length,
  hasDivergence: false,
  materialType: { id: 1, code: "KIT", name: "Kit" },
  reference: { id: 7, materialId: 500, name: "Kit Curativo", barcode: KIT_CODE, itemsCount: KIT_ITEMS.length, supplier: "Cirúrgica Sul", kitItems: KIT_ITEMS },
};
const REASONS = [
  { id: 2, name: "Item quebrado", needsInputDescription: false },
  { id: 5, name: "Outro motivo", needsInputDescription: true },
];
const DESCRIPTION = "faltou a pinça kelly";

const itemCard = (s, name) => s.find(byTestId("kit-item-card"), { text: name });
const isChecked = async (s, name) => (await (await itemCard(s, name)).attribute("data-checked")) === "true";

export default {
  name: "password sign-in and a full kit inspection with a divergence and its label",
  screenshot: "fullstack-kit-inspection.png",
  async run({ mark, kiosk, stack, assert, keep, layout }) {
    const { backend } = stack;
    seedSignIn(backend, [{ name: "Inspeção", path: "/inspection-full" }]);
    backend.seed("Material", ({ variables }) => ({ data: { material: variables.barcode === KIT_CODE ? KIT : null } }));
    backend.seed("InspectionDivergenceReasons", { data: { inspectionDivergenceReasons: REASONS } });
    backend.seed("InspectKit", { data: { inspectKit: { id: 7, name: "Kit Curativo" } } });
    backend.seed("InspectionMaterialPrintTag", { data: { inspectionMaterialPrintTag: { id: 500, name: "Kit Curativo" } } });
    const { session, driver } = await kiosk({ config: { profile: "CME", scaleDebug: true } });

    await signIn(session, USERNAME, PASSWORD);
    await session.waitForPath("/home");
    mark("signed in");
    assert.deepEqual(backend.requests("TotemLogin").map((r) => r.variables), SIGN_IN_VARIABLES);
    await session.click(byTestId("menu-card"), { text: "Inspecionar" });
    await session.waitForPath("/home/inspection-select-view");
    await session.click(byTestId("menu-card"), { text: "Inspeção Completa" });
    await session.waitForPath("/inspection-full");

    // The empty scale passes the sensor step without a dialog: the reading came over the port.
    await waitForStep(session, 1);
    mark("sensor passed");
    await session.find(byTestId("qr-read-step"));
    await layout.check(session, "kit inspection › code step");
    assert.ok(driver.output().includes(`Successfully opened port: ${stack.scale.port}`), "the scale's port was opened");
    assert.match(driver.output(), /^Weight: 0$/m);

    await scanCode(session, stack.env, KIT_CODE);
    await waitForStep(session, 2);
    await session.find(byTestId("kit-name"), { text: "Kit Curativo" });
    assert.deepEqual(
      backend.requests("Material").map((r) => r.variables),
      [{ barcode: KIT_CODE, allowRestrictedTypes: true, source: KIOSK_NAME }],
    );
    assert.equal(await isChecked(session, "Campo cirúrgico"), true, "the package starts checked");
    await layout.check(session, "kit inspection › items step");

    // One item read by its code, one ticked by hand; the Pinça stays missing.
    await session.find(`${byTestId("kit-items-check")}[data-reader-ready="true"]`);
    await scanCode(session, stack.env, "IT-71");
    await until(() => isChecked(session, "Tesoura Metzenbaum"), { message: "the read item checked" });
    await session.click(byTestId("kit-item-card"), { text: "Gaze dobrada" });
    await until(() => isChecked(session, "Gaze dobrada"), { message: "the ticked item checked" });
    assert.equal(await isChecked(session, "Pinça Kelly"), false);

    await session.click(byTestId("divergence-button"));
    await dialogWith(session, "Continuar com Divergência?");
    await chooseOption(session, "inspectionDivergenceReason", "Outro motivo");
    await fillField(session, 'textarea[name="divergenceReasonDescription"]', DESCRIPTION);
    await closeKeyboard(session);
    await layout.check(session, "kit inspection › divergence dialog");
    await session.click('[role="dialog"] button', { text: "Continuar assim mesmo" });

    await waitForStep(session, 3);
    mark("inspected");
    await layout.check(session, "kit inspection › inspected step");
    assert.deepEqual(
      backend.requests("InspectKit").map((r) => r.variables),
      [
        {
          input: {
            id: 7,
            success: false,
            divergenceReason: DESCRIPTION,
            generateFlow: true,
            kitInspectionDivergence: {
              missingKitItems: [{ id: 72, name: "Pinça Kelly" }],
              inspectionDivergenceReason: { id: 5, name: "Outro motivo" },
              divergenceReasonDescription: DESCRIPTION,
            },
          },
          source: KIOSK_NAME,
        },
      ],
    );

    // The label: printed to the share, its QR code the kit's; the tag record follows it.
    await stepperNext(session);
    await waitForStep(session, 4);
    await session.find(byTestId("label-sheet"), { text: "Quantidade: 4 itens" });
    await session.find(byTestId("printer-picker"), { timeoutMs: 30_000 });
    await layout.check(session, "kit inspection › label step");
    await pickPrinter(session, PRINTER.name);
    const label = await readPrintedJob(stack, keep, "fullstack-kit-inspection-printed.png");
    assert.equal(label.jobs, 1, "one job");
    assert.equal(label.text, KIT_CODE, "the printed QR code");
    assert.deepEqual(label.inked, [true, true], "the label's text areas carry ink");
    await waitForStep(session, 5);
    mark("printed");
    await session.waitForText("Impressão Concluída");
    await layout.check(session, "kit inspection › printed step");
    assert.deepEqual(
      backend.requests("InspectionMaterialPrintTag").map((r) => r.variables),
      [{ id: 500, source: KIOSK_NAME }],
    );
    assert.deepEqual(backend.invalidRequests(), []);
  },
};
