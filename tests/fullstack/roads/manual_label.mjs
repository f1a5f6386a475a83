// Password sign-in, then a manual label from the side menu printed on the listed Zebra: the job
// lands in the share as ZPL, which renders back to a label whose QR code is the label's code.
import { byTestId, closeKeyboard, fillField, openSideMenuEntry, pickPrinter, signIn } from "../screen.mjs";
import { readPrintedJob } from "../labels.mjs";
import { KIOSK_NAME, PRINTER } from "../stack.mjs";
import { PASSWORD, SIGN_IN_VARIABLES, USERNAME, seedSignIn } from "../seeds.mjs";

const LABEL = {
  id: 21,
  name: "Gaze",
  observation: null,
  barcode: "ML-000021",
  sequence: 21,
  createdAt: "2026-01-31T13:00:00.000Z",
  updatedAt: "2026-01-31T13:00:00.000Z",
  materialType: { code: "MANUAL_LABEL", name: "Etiqueta manual" },
};

export default {
  name: "password sign-in and a manual label printed to the share",
  screenshot: "fullstack-manual-label.png",
  async run({ mark, kiosk, stack, assert, keep, layout }) {
    const { backend } = stack;
    seedSignIn(backend, [{ name: "Etiqueta", path: "/manual-label" }]);
    backend.seed("CreateManualLabels", { data: { createManualLabels: [LABEL] } });
    const { session } = await kiosk({ config: { profile: "CME" } });

    await signIn(session, USERNAME, PASSWORD);
    await session.waitForPath("/home");
    mark("signed in");
    await session.find(byTestId("home-screen"));
    assert.deepEqual(backend.requests("TotemLogin").map((r) => r.variables), SIGN_IN_VARIABLES);

    await openSideMenuEntry(session, "sidebar:inspection:manual");
    await session.waitForPath("/manual-label");
    await session.find(byTestId("manual-label-register"));
    await layout.check(session, "manual label › register step");
    await fillField(session, 'input[name="name"]', LABEL.name);
    await closeKeyboard(session);
    await session.click(byTestId("stepper-next"));
    await session.find(byTestId("manual-label-print"), { timeoutMs: 30_000 });
    await session.find(byTestId("printer-picker"), { timeoutMs: 30_000 });
    await layout.check(session, "manual label › print step");
    assert.deepEqual(
      backend.requests("CreateManualLabels").map((r) => r.variables),
      [{ createManualLabelsInput: { items: [{ name: "Gaze" }] }, source: KIOSK_NAME }],
    );
    await pickPrinter(session, PRINTER.name);
    mark("picker");
    await session.find(byTestId("manual-label-done"), { timeoutMs: 30_000 });
    await session.waitForText("Impressão Concluída");
    await layout.check(session, "manual label › done step");

    const label = await readPrintedJob(stack, keep, "fullstack-manual-label-printed.png");
    assert.equal(label.jobs, 1, "one job");
    assert.match(label.zpl, /^\^XA/);
    assert.equal(label.text, LABEL.barcode, "the printed QR code");
    assert.deepEqual(label.inked, [true, true], "the label's text areas carry ink");
  },
};
