// What is typed, and what refuses it, stays in sight at 1280x800: the birth date typed on its own
// digits pad, a wizard's field above its footer and the keyboard, a list's last row and paginator
// scrolled above a search keyboard, and a refused save of the device settings showing its error.
import { typeCode } from "../harness/devices.mjs";
import { assert, eventually } from "../harness/expect.mjs";
import { faceVideo } from "../harness/fakeCamera.mjs";
import { assertAboveKeyboard, closeKeyboard, keyboardKey, openPanelTop, tapKeys, typeOnKeyboard } from "../harness/keyboardReach.mjs";
import { openPatients, patientRecord } from "../harness/patients.mjs";
import { tapAt } from "../harness/placement.mjs";
import { hiddenParts } from "../harness/layout.mjs";
import { openDeviceSettings } from "../harness/screen.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { seedChoiceLists, waitForStep } from "../harness/registration.mjs";
import { materialCards, openStockPage, seedKits } from "../harness/stock.mjs";
import { openSurgery } from "../harness/surgery.mjs";
import { waitingSurgeries } from "../harness/surgeryBackend.mjs";
import { openSignedIn } from "../harness/support.mjs";
import { seedTriageSections, waitingTriages } from "../harness/triage.mjs";

/** @typedef {import("playwright-core").Page} Page */
/** @typedef {import("playwright-core").Locator} Locator */

const BACKSPACE = { icon: "lucide-delete" };

/** The open keyboard is the digits pad: digits and no letter. @param {Page} page */
async function assertDigitsPad(page) {
  await openPanelTop(page);
  await keyboardKey(page, "0").waitFor();
  assert.equal(await keyboardKey(page, "q").count(), 0, "the birth date opens the digits pad, not the letters");
}

export default [
  {
    name: "the birth date is typed on its digits pad, on the registration and in the edit dialog: its digits show as the date above the keyboard, and the edit saves the date typed",
    async run({ launch, backend }) {
      backend.seed("Patient", { data: { patient: patientRecord() } });
      backend.seed("UpdatePatient", { data: { updatePatient: patientRecord() } });
      const { page } = await openPatients(launch, backend, "/patient/register");
      const birth = page.locator('input[name="birthDate"]');
      await tapAt(page, birth);
      await assertDigitsPad(page);
      await typeOnKeyboard(page, "25031990");
      assert.equal(await birth.inputValue(), "25/03/1990");
      await assertAboveKeyboard(page, birth);
      await closeKeyboard(page);

      await page.goto("/patient/edit/5");
      await page.getByTestId("patient-edit-dialog").waitFor();
      assert.equal(await birth.inputValue(), "10/05/1980");
      await tapAt(page, birth);
      await assertDigitsPad(page);
      await tapKeys(page, Array(10).fill(BACKSPACE));
      assert.equal(await birth.inputValue(), "");
      await typeOnKeyboard(page, "25031990");
      assert.equal(await birth.inputValue(), "25/03/1990");
      await assertAboveKeyboard(page, birth);
      await closeKeyboard(page);
      await tapAt(page, page.getByRole("button", { name: "Salvar" }));
      await page.getByText("Paciente Atualizado").waitFor();
      assert.deepEqual(
        backend.requests("UpdatePatient").map((r) => r.variables.updatePatientInput.birthDate),
        ["1990-03-25"],
      );
    },
  },
  {
    name: "a wizard's field tapped near its footer, with the frame's motion running as on the kiosk, stands above the footer and the keyboard while it is typed",
    async run({ launch, backend }) {
      seedChoiceLists(backend);
      backend.seed("Material", { errors: [{ message: "QR Code not found", code: "NOT_FOUND", exceptionId: "ex-nf", data: {} }] });
      const { page } = await openSignedIn(launch, "/register/item", { backend, camera: faceVideo("good") });
      await page.getByTestId("registration-qr-read").waitFor();
      await typeCode(page, "cme-100");
      await waitForStep(page, 1);
      // The tests hold every motion still; the wizard's frame moves here as it does on the kiosk.
      await page.addStyleTag({ content: '[data-frame="wizard"] { transition-duration: 0.5s !important; }' });
      const score = page.locator('input[name="score"]');
      await tapAt(page, score);
      await typeOnKeyboard(page, "7");
      await assertAboveKeyboard(page, score);
      assert.equal(await score.inputValue(), "7");
    },
  },
  {
    name: "with a list's search keyboard open, the list swiped to its end shows its last row and its paginator above the keyboard",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      /** @type {[string, () => Promise<{ page: Page, list: Locator, rows: Locator }>][]} */
      const lists = [
        [
          "/patient/list",
          async () => {
            const patients = Array.from({ length: 12 }, (_, index) => patientRecord({ id: 5 + index, name: `Paciente ${index + 1}` }));
            backend.seed("Patients", { data: { patients: { list: patients, total: 40 } } });
            const { page } = await openPatients(launch, backend, "/patient/list");
            const list = page.getByTestId("patient-list-screen");
            return { page, list, rows: list.getByTestId("patient-list-card") };
          },
        ],
        [
          "/triage",
          async () => {
            seedTriageSections(backend, { pending: waitingTriages(9), finished: [] });
            const { page } = await openPatients(launch, backend, "/triage");
            const list = page.getByTestId("patient-section-Pending");
            return { page, list, rows: list.getByTestId("person-card") };
          },
        ],
        [
          "/surgery",
          async () => {
            const { page } = await openSurgery(launch, backend, { surgeries: waitingSurgeries(9) });
            const list = page.getByTestId("patient-section-Pending");
            return { page, list, rows: list.getByTestId("person-card") };
          },
        ],
        [
          "/stock-list/kits",
          async () => {
            seedKits(backend);
            const { page } = await openStockPage({ launch, backend }, "/stock-list/kits");
            return { page, list: page.getByTestId("material-grid").first(), rows: materialCards(page) };
          },
        ],
      ];
      for (const [path, open] of lists) {
        const { page, list, rows } = await open();
        await rows.first().waitFor();
        await tapAt(page, page.getByPlaceholder("Pesquisar").first());
        await openPanelTop(page);
        const paginator = list.getByTestId("paginator");
        // Swiped until the paginator under the last row ends where the screen lets it.
        await paginator.evaluate((element) => element.scrollIntoView({ block: "end" }));
        try {
          await assertAboveKeyboard(page, rows.last());
          await assertAboveKeyboard(page, paginator);
        } catch (error) {
          throw new Error(`${path}: ${error instanceof Error ? error.message : error}`);
        }
        await closeKeyboard(page);
        await page.close();
      }
    },
  },
  {
    name: "device settings: Salvar refused for a field low in the form brings its error into sight, and stores nothing",
    async run({ launch, backend }) {
      backend.seed("UserProfiles", {
        data: {
          userProfiles: [
            { id: 2, name: "CME", code: "CME" },
            { id: 1, name: "Administrador", code: "ADMIN" },
          ],
        },
      });
      // No profile chosen yet: the lowest field of the form is refused.
      const { page } = await launch({ fileConfig: { serverAddress: backend.url, name: KIOSK_NAME, printServerAddress: "http://print.local" } });
      await page.goto("/login");
      await openDeviceSettings(page);
      await tapAt(page, page.getByTestId("device-settings").getByRole("button", { name: "Salvar" }));
      const error = page.getByTestId("device-settings-form").getByText("Perfil de totem não pode ser vazio", { exact: true });
      await error.waitFor();
      await eventually(
        async () => {
          const hidden = await hiddenParts(error);
          if (hidden.length === 0) return true;
          throw new Error(hidden.join("; "));
        },
        { message: "the refused field's error in sight", timeoutMs: 5000 },
      );
      assert.equal(await page.getByText("Configurações Salvas").count(), 0, "nothing saved");
    },
  },
];
