// Password sign-in at reception while the marathon has started, a patient registered with a surgery,
// every field typed on the on-screen keys, and the wristband printed to the share: its ZPL selects
// UTF-8 and carries the name upper-cased and the birth date; rendered back, its QR code is the
// patient's code. The name holds a "ç", the one letter beyond ASCII that the keyboard offers.
import { STARTED_MARATHON, SURGERY_TYPES, patientRecord, surgeryRecord } from "../../../web/e2e/harness/patients.mjs";
import { printedJobs, readLabel, renderZpl } from "../labels.mjs";
import { byTestId, closeKeyboard, fillField, pickPrinter, signIn, stepperNext } from "../screen.mjs";
import { PASSWORD, USERNAME, seedSignIn, signInVariables } from "../seeds.mjs";
import { KIOSK_NAME, PRINTER } from "../stack.mjs";

const PROFILE = "SURGERY";
const NAME = "Maria da Graça";
const LENS = "+21.0 D";
// The records of the browser tests: a surgery for the right eye with its lens, and no observation.
const SURGERY = surgeryRecord({ eye: "RIGHT_SIDE", surgeryTypeObservation: LENS });
const PATIENT = patientRecord({ name: NAME, observation: null, pendingSurgery: SURGERY, lastSurgery: SURGERY });
// The wristband is a band 199 dots across and 2,160 along.
const BAND = { width: 199, height: 2160 };
// The name is printed turned, across columns 115 to 148, along rows from 610 on.
const NAME_ROWS = [610, 1100];

export default {
  name: "patient registration during a started marathon and its wristband printed to the share",
  screenshot: "fullstack-patient-registration.png",
  async run({ mark, kiosk, stack, assert, keep, layout }) {
    const { backend } = stack;
    seedSignIn(backend, [{ name: "Pacientes", path: "/patient" }], PROFILE);
    backend.seed("Configs", { data: { configs: {} } });
    backend.seed("CurrentSurgeryMarathon", { data: { currentSurgeryMarathon: STARTED_MARATHON } });
    backend.seed("SurgeryTypes", { data: { surgeryTypes: SURGERY_TYPES } });
    backend.seed("Patient", { data: { patient: null } });
    backend.seed("CreatePatientWithSurgery", { data: { createPatientWithSurgery: PATIENT } });
    const { session } = await kiosk({ config: { profile: PROFILE } });

    await signIn(session, USERNAME, PASSWORD);
    await session.waitForPath("/home");
    mark("signed in");
    assert.deepEqual(backend.requests("TotemLogin").map((r) => r.variables), signInVariables(PROFILE));
    await session.click(byTestId("menu-card"), { text: "Cadastro de Pacientes" });
    await session.waitForPath("/patient/register");

    await session.find(byTestId("patient-information-step"), { timeoutMs: 30_000 });
    await layout.check(session, "patient registration › patient step");
    await fillField(session, 'input[name="birthDate"]', "10051980", { shows: "10/05/1980" });
    await fillField(session, 'input[name="cpf"]', PATIENT.cpf, { shows: "123.456.789-01" });
    await fillField(session, 'input[name="name"]', NAME);
    await closeKeyboard(session);
    await session.click(`${byTestId("eye-choices")} label`, { text: "OD" });
    await stepperNext(session);
    assert.deepEqual(
      backend.requests("Patient").map((r) => r.variables),
      [{ cpf: PATIENT.cpf, isActive: true, source: KIOSK_NAME }],
    );

    await session.find(byTestId("surgery-type-step"));
    await layout.check(session, "patient registration › surgery step");
    await session.click(`${byTestId("surgery-type-option")} label`, { text: "Catarata" });
    await fillField(session, 'input[name="surgicalRecord.surgeryTypeObservation"]', LENS);
    await closeKeyboard(session);
    await stepperNext(session);
    await session.find(byTestId("wristband-printer"), { timeoutMs: 30_000 });
    mark("registered");
    await session.find(byTestId("printer-picker"), { timeoutMs: 30_000 });
    await layout.check(session, "patient registration › wristband step");
    assert.deepEqual(
      backend.requests("CreatePatientWithSurgery").map((r) => r.variables),
      [
        {
          createPatientWithSurgeryInput: {
            patient: { cpf: PATIENT.cpf, name: NAME, birthDate: "1980-05-10", hasPlan: false, plan: null },
            surgery: { surgeryTypeId: 2, surgeryTypeObservation: LENS, eye: "RIGHT_SIDE" },
          },
          source: KIOSK_NAME,
        },
      ],
    );

    await pickPrinter(session, PRINTER.name);
    const jobs = await printedJobs(stack);
    assert.equal(jobs.length, 1, "one job");
    const zpl = jobs[0].bytes.toString("utf8");
    assert.match(zpl, /^\^XA\^CI28\r\n/, "UTF-8 selected right after the label's start");
    assert.ok(zpl.includes("^FDNOME: MARIA DA GRAÇA^FS"), "the name upper-cased, its Ç kept");
    assert.ok(zpl.includes("^FDNASC:  10/05/1980^FS"), "the birth date");
    assert.ok(!zpl.includes("OBS.:"), "no observation line without an observation");
    assert.ok(zpl.includes("^FDLENTE INTRA OCULAR: +21.0 D^FS"), "the lens line");
    const png = await renderZpl(zpl, BAND.width, BAND.height);
    keep("fullstack-patient-registration-wristband.png", Buffer.from(png, "base64"));
    const band = readLabel(png, [NAME_ROWS]);
    assert.equal(band.text, PATIENT.barcode, "the printed QR code");
    assert.deepEqual(band.inked, [true], "the name's area carries ink");
    mark("printed");

    await session.find(byTestId("print-completed"), { timeoutMs: 30_000 });
    await session.waitForText("Impressão Concluída");
    await layout.check(session, "patient registration › printed step");
    assert.deepEqual(backend.invalidRequests(), []);
  },
};
