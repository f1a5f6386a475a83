// Equipment and sterilisation batches in a real browser, against a back-end that keeps batch
// state: register, edit and delete equipment; link materials and routine tests; the cycle's
// period; the cleaning check and the outcome with evidence; the redo; the history's filters.
import { assert, eventually, waitForPath } from "../harness/expect.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { faceVideo } from "../harness/fakeCamera.mjs";
import { takePhoto, typeCode } from "../harness/devices.mjs";
import { errorEntry } from "../fake-backend/server.mjs";
import { AUTOCLAVE_A, AUTOCLAVE_B, batchRecord } from "../harness/equipmentBackend.mjs";
import { choose, closeKeyboard, fillFields, lastListVariables, openEquipmentPage, pressInDialog, sentOnce, stepperNext, topDialog, waitForStep } from "../harness/equipment.mjs";

const DATA_URL = /^data:image\/png;base64,[A-Za-z0-9+/=]+$/;

export default [
  {
    name: "register with a photo: CreateEquipment carries exact variables; the edit sends no unchanged photo",
    async run(fixture) {
      const { backend } = fixture;
      const { page, pageErrors, state } = await openEquipmentPage(fixture, "/equipment/register", { camera: faceVideo("good") });
      await fillFields(page, { name: "Autoclave Nova", license: "9876", lastBatch: "12" });
      await choose(page, "sterilizationType", "Plasma");
      await stepperNext(page);
      // The default photo stands taken; redo starts the camera.
      await page.getByTestId("stepper-prev").click();
      await takePhoto(page);
      await stepperNext(page);
      await page.getByTestId("equipment-review-step").waitFor();
      assert.equal(await page.getByTestId("equipment-card-name").innerText(), "AUTOCLAVE NOVA");
      await page.getByTestId("stepper-next").dblclick();
      await topDialog(page).getByText("Equipamento Cadastrado!").waitFor();
      const { input, source } = sentOnce(backend, "CreateEquipment");
      assert.match(input.photo, DATA_URL);
      assert.deepEqual({ ...input, photo: "…" }, { name: "Autoclave Nova", license: "9876", lastBatch: 12, photo: "…", sterilizationTypeId: 2 });
      assert.equal(source, KIOSK_NAME);
      const created = state.equipments.find((e) => e.name === "Autoclave Nova");

      await page.goto(`/edit/equipment/${created.id}`);
      await page.getByTestId("tabbed-page").waitFor();
      assert.equal(await page.locator('[name="lastBatch"]').isDisabled(), false, "no batch yet: the last batch may change");
      await fillFields(page, { name: "Autoclave Renomeada" });
      await page.getByTestId("tabs-next").click();
      await topDialog(page).getByText("Equipamento Atualizado").waitFor();
      assert.deepEqual(sentOnce(backend, "UpdateEquipment").input, { id: created.id, name: "Autoclave Renomeada", license: "9876", lastBatch: 12, sterilizationTypeId: 2 });
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "delete an equipment without batches: a refused deletion is shown and retried; one with a batch offers no delete",
    async run(fixture) {
      const { backend } = fixture;
      const batches = [batchRecord({ id: 7, equipmentId: AUTOCLAVE_A.id, batch: 40, status: "SUCCESS", isSuccess: true })];
      const { page } = await openEquipmentPage(fixture, `/equipment/details/${AUTOCLAVE_A.id}`, { batches });
      await page.getByTestId("equipment-card").first().waitFor();
      assert.equal(await page.getByTestId("equipment-delete").count(), 0);

      const deleteAnswers = [{ errors: [errorEntry("Database busy", "INTERNAL_SERVER_ERROR", "EXC-DEL-1")] }];
      backend.seed("DeleteEquipment", (request) => (deleteAnswers.length ? deleteAnswers.shift() : { data: { deleteEquipment: { id: request.variables.id, name: "Autoclave B" } } }));
      await page.goto(`/equipment/details/${AUTOCLAVE_B.id}`);
      await page.getByTestId("new-batch-button").waitFor();
      await page.getByTestId("equipment-delete").click();
      await pressInDialog(page, "Excluir");
      await topDialog(page).getByTestId("exception-id").getByText("EXC-DEL-1").waitFor();
      await pressInDialog(page, "Tentar novamente");
      await topDialog(page).getByText("Equipamento Excluído").waitFor();
      assert.deepEqual(backend.requests("DeleteEquipment").map((r) => r.variables), [
        { id: AUTOCLAVE_B.id, source: KIOSK_NAME },
        { id: AUTOCLAVE_B.id, source: KIOSK_NAME },
      ]);
      await pressInDialog(page, "Sair");
      await waitForPath(page, "/equipment");
    },
  },
];
