// A recorded batch success and a created batch each have one way on: the confirm to the batch
// history. Their dialogs draw no close "×" and no close button that would lead back into the wizard.
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { assert, waitForPath } from "../harness/expect.mjs";
import { choose, fillFields, openEquipmentPage, pressInDialog, recordBatchOutcome, sentOnce, stepperNext, topDialog } from "../harness/equipment.mjs";
import { AUTOCLAVE_A, batchRecord } from "../harness/equipmentBackend.mjs";
import { closeIcons, footerButtons } from "../harness/screen.mjs";

const ROADS = [
  {
    road: "a recorded batch success",
    path: `/equipment/success-flow/${AUTOCLAVE_A.id}/31`,
    operation: "UpdateBatchStatus",
    walk: recordBatchOutcome,
    title: "Registro feito com sucesso!",
  },
  {
    road: "a routine test batch created on the conference step",
    path: "/equipment/link-test-routine",
    operation: "CreateEquipmentBatch",
    async walk(page) {
      await choose(page, "equipment", "Autoclave A");
      await fillFields(page, { batch: "41" });
      await choose(page, "testRoutine", "Bowie-Dick");
      await stepperNext(page);
      await page.getByTestId("batch-link-conference").waitFor();
      await stepperNext(page);
    },
    title: "O teste de rotina foi vinculado com sucesso",
  },
];

export default [
  {
    name: "after a recorded batch success and after a batch created on the conference step, the dialog offers only its confirm, which opens the batch history",
    async run(fixture) {
      for (const { road, path, operation, walk, title } of ROADS) {
        const batches = [batchRecord({ id: 31, batch: 45, status: "CLEANING", isCycleFinished: true, materialIds: [201] })];
        const { page } = await openEquipmentPage(fixture, path, { batches });
        await walk(page);
        const dialog = topDialog(page);
        await dialog.getByText(title).waitFor();
        assert.equal(sentOnce(fixture.backend, operation).source, KIOSK_NAME);
        assert.deepEqual(
          { closeIcons: await closeIcons(dialog), buttons: await footerButtons(dialog) },
          { closeIcons: 0, buttons: ["OK"] },
          `${road}: the only way on`,
        );
        await pressInDialog(page, "OK");
        await waitForPath(page, "/equipment/history");
        await page.close();
      }
    },
  },
];
