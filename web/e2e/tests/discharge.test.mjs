// The discharge as a person goes through it: one tap opens the form and nothing more, and what a
// failed DischargeSurgery leaves on the term is what its retry sends.
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { afterRenders, assert, eventually } from "../harness/expect.mjs";
import { assertOpenedUntyped, typeInField } from "../harness/keyboardReach.mjs";
import { dischargeTermDialog, drawSignature, openDischargeTerm, openPatients, seedSurgeryToDischarge, signaturePadButtons } from "../harness/patients.mjs";
import { tapAt } from "../harness/placement.mjs";
import { closeDialog, dialogWith, errorTexts } from "../harness/screen.mjs";
import { openSurgery, readWristband, surgeryDialog } from "../harness/surgery.mjs";
import { waitingSurgery } from "../harness/surgeryBackend.mjs";
import { sentVariables } from "../harness/sentRequests.mjs";

const FAILED = "Tente novamente e se o erro persistir contate o suporte.";

/** Signs the open term's pad with a pointer drag and confirms it. */
async function signOnPad(page, term) {
  await term.getByTestId("signature-box").click();
  await drawSignature(page);
  await page.getByTestId("signature-pad-dialog").getByRole("button", { name: "Confirmar" }).click();
  await page.getByTestId("signature-pad-dialog").waitFor({ state: "detached" });
}

/** The discharge form as one tap has opened it: no error shown, no field typed into, no keyboard. */
async function assertFormJustOpened(page, form) {
  await assertOpenedUntyped(page, form.getByRole("heading", { name: "Cirurgia Finalizada" }));
  await afterRenders(page);
  assert.deepEqual(await errorTexts(form), [], "the form opens without an error under any field");
}

export default [
  {
    name: "one tap on Liberar Alta (surgery screen) and on Termo de Alta Hospitalar (patient page) opens the discharge form and submits nothing: no error shown, no field focused, no keyboard",
    async run({ launch, backend }) {
      const finished = waitingSurgery({ startedAt: "2026-12-15T10:00:00.000Z", finishedAt: "2026-12-15T11:00:00.000Z" });
      const screens = [
        {
          screen: "surgery screen",
          open: async () => {
            const { page } = await openSurgery(launch, backend, { surgeries: [finished] });
            await readWristband(page, "PAT-000123");
            await surgeryDialog(page).getByTestId("surgery-details-panel").waitFor();
            return { page, button: surgeryDialog(page).getByTestId("discharge-button") };
          },
        },
        {
          screen: "patient page",
          open: async () => {
            seedSurgeryToDischarge(backend);
            const { page } = await openPatients(launch, backend, "/patient/view/5", { code: "SURGERY" });
            await page.getByTestId("surgery-card").click();
            return { page, button: page.getByTestId("discharge-terms-button") };
          },
        },
      ];
      for (const { screen, open } of screens) {
        const { page, button } = await open();
        await tapAt(page, button);
        const form = page.getByTestId("discharge-form");
        await form.waitFor();
        await assertFormJustOpened(page, form).catch((error) => {
          throw new Error(`${screen}: ${error.message}`);
        });
        assert.equal(await page.getByTestId("discharge-terms-dialog").count(), 0, `${screen}: the term waits for the form`);
        await page.close();
      }
    },
  },
  {
    name: "a failed DischargeSurgery closed by its ×: the signature stays drawn and the pad reopens with it, and the retry sends it; a box cleared to empty sends no signature",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      seedSurgeryToDischarge(backend);
      backend.seed("DischargeSurgery", [
        { errors: [{ message: "db down", code: "INTERNAL_SERVER_ERROR", exceptionId: "EXC-DISCHARGE" }] },
        { errors: [{ message: "db down", code: "INTERNAL_SERVER_ERROR", exceptionId: "EXC-DISCHARGE" }] },
        { data: { dischargeSurgery: { id: 30, patient: { id: 5, name: "José Conceição" } } } },
      ]);
      const { page, pageErrors } = await openPatients(launch, backend, "/patient/view/5", { code: "SURGERY" });
      const sent = sentVariables(page, "DischargeSurgery");
      const term = await openDischargeTerm(page);
      await typeInField(page, term.locator('input[name="dischargeCompanion"]'), "maria", { close: true });
      await signOnPad(page, term);
      const signed = await term.getByTestId("signature-image").getAttribute("src");
      const release = dischargeTermDialog(page).getByRole("button", { name: "Liberar Alta" });
      await tapAt(page, release);

      const failure = dialogWith(page, FAILED);
      await failure.getByText("EXC-DISCHARGE").waitFor();
      await closeDialog(failure);
      await failure.waitFor({ state: "detached" });
      await term.locator('input[name="dischargeCompanion"]').waitFor();
      assert.equal(await term.getByTestId("signature-image").count(), 1, "the signature stays drawn in its box after the failure");
      assert.equal(await term.getByTestId("signature-image").getAttribute("src"), signed);
      await term.getByTestId("signature-box").click();
      assert.deepEqual(await signaturePadButtons(page), { cancel: "enabled", clear: "enabled", confirm: "enabled" }, "the pad reopens with the drawing");
      await page.getByTestId("signature-pad-dialog").getByRole("button", { name: "Cancelar" }).click();

      await tapAt(page, release);
      await failure.getByText("EXC-DISCHARGE").waitFor();
      assert.deepEqual(sent[1], sent[0], "the retry sends the term the screen shows");
      await closeDialog(failure);
      await failure.waitFor({ state: "detached" });

      // Cleared, the box is empty and the term cannot go: no signature is sent that nobody sees.
      await term.getByTestId("signature-box").click();
      await page.getByTestId("signature-pad-dialog").getByRole("button", { name: "Limpar" }).click();
      await page.getByTestId("signature-pad-dialog").getByRole("button", { name: "Cancelar" }).click();
      assert.equal(await term.getByTestId("signature-image").count(), 0, "a cleared pad leaves the box empty");
      await tapAt(page, release);
      await eventually(async () => (await term.getByTestId("signature-box").getAttribute("data-error")) === "true", {
        message: "the box asks for the signature",
      });
      await afterRenders(page);
      assert.equal(sent.length, 2, "an empty box sends nothing");

      await signOnPad(page, term);
      const resigned = await term.getByTestId("signature-image").getAttribute("src");
      await tapAt(page, release);
      await dialogWith(page, "Alta liberada com sucesso").waitFor();
      assert.equal(sent.length, 3);
      assert.equal(sent[2].input.signature, resigned, "the signature the box shows is the one sent");
      assert.equal(sent[2].input.dischargeCompanion, "maria");
      assert.equal(backend.requests("DischargeSurgery").at(-1).variables.source, KIOSK_NAME);
      assert.deepEqual(pageErrors, []);
    },
  },
];
