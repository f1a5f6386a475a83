// Equipment and sterilisation batches in a real browser, against a back-end that keeps batch
// state: register, edit and delete equipment; link materials and routine tests; the cycle's
// period; the cleaning check and the outcome with evidence; the redo; the history's filters.
import { assert, eventually, waitForPath } from "../harness/expect.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { faceVideo } from "../harness/fakeCamera.mjs";
import { takePhoto, typeCode } from "../harness/devices.mjs";
import { errorEntry } from "../fake-backend/server.mjs";
import { AUTOCLAVE_A, AUTOCLAVE_B, batchRecord, installEquipmentBackend } from "../harness/equipmentBackend.mjs";
import { chooseOrder, exactText, filterBy, searchList, text, texts } from "../harness/screen.mjs";
import { openTab, tabsFooter } from "../harness/materialEdit.mjs";
import { unreachableFooterButtons } from "../harness/stepper.mjs";
import { assertAboveKeyboard, closeKeyboard, shownLayout, tapKeys, typeOnKeyboard } from "../harness/keyboardReach.mjs";
import { tapAt } from "../harness/placement.mjs";
import { assertApart, assertTextWhole, assertUncovered } from "../harness/drawn.mjs";
import {
  choose,
  fillFields,
  lastListVariables,
  openEquipmentPage,
  pressInDialog,
  recordBatchOutcome,
  sentOnce,
  stepperNext,
  topDialog,
  waitForStep,
} from "../harness/equipment.mjs";

const DATA_URL = /^data:image\/png;base64,[A-Za-z0-9+/=]+$/;

export default [
  {
    name: "register with a photo: CreateEquipment carries exact variables; the edit sends no unchanged photo",
    async run(fixture) {
      const { backend } = fixture;
      const { page, pageErrors, state } = await openEquipmentPage(fixture, "/equipment/register", { camera: faceVideo("good") });
      // The number fields open the digits pad.
      const layouts = await fillFields(page, { name: "Autoclave Nova", license: "9876", lastBatch: "12" });
      assert.deepEqual(layouts, { name: "default", license: "numbers", lastBatch: "numbers" });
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
      assert.deepEqual(await fillFields(page, { name: "Autoclave Renomeada", license: "55512" }), { name: "default", license: "numbers" });
      await page.getByTestId("tabs-next").click();
      await topDialog(page).getByText("Equipamento Atualizado").waitFor();
      assert.deepEqual(sentOnce(backend, "UpdateEquipment").input, {
        id: created.id,
        name: "Autoclave Renomeada",
        license: "55512",
        lastBatch: 12,
        sterilizationTypeId: 2,
      });
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "edit photo tab: the stored photo offers a new one, the camera's photo is checked, redone and saved; leave goes home",
    timeoutMs: 120_000,
    async run(fixture) {
      const { backend } = fixture;
      const stored = { ...AUTOCLAVE_A, photo: "/img/equipment-default.png" };
      const { page, pageErrors } = await openEquipmentPage(fixture, `/edit/equipment/${stored.id}`, { equipments: [stored], camera: faceVideo("good") });
      const footer = tabsFooter(page);
      const tab = page.getByTestId("edit-photo-tab");
      const instruction = (shown) => tab.getByText(shown, { exact: true }).waitFor();
      const inState = (state) => page.locator(`[data-testid="edit-photo-tab"][data-state="${state}"]`).waitFor();
      await openTab(page, "photo");
      await inState("shown");
      assert.equal(await text(tab.getByRole("heading")), "Fotografia do Equipamento");
      await instruction("Altere a foto do Equipamento se você quiser");
      assert.deepEqual([await text(footer.prev), await text(footer.save)], ["Sair", "Tirar nova foto"]);
      await footer.prev.click();
      await waitForPath(page, "/home");

      await page.goto(`/edit/equipment/${stored.id}`);
      await openTab(page, "photo");
      await inState("shown");
      await footer.save.click();
      await inState("none");
      await instruction("Mantenha o Equipamento posicionado abaixo da câmera e clique em fotografar");
      assert.deepEqual([await text(footer.prev), await text(footer.save)], ["Sair", "Fotografar"]);
      await takePhoto(page, { photographButton: footer.save });
      await inState("new");
      await instruction("Confira a foto do Equipamento e refaça se necessário, ou clique em avançar para seguir");
      assert.deepEqual([await text(footer.prev), await text(footer.save)], ["Refazer Foto", "Salvar"]);
      await footer.prev.click();
      await inState("none");
      await takePhoto(page, { photographButton: footer.save });
      await inState("new");
      const shown = await tab.getByTestId("camera-result").getAttribute("src");
      assert.match(shown ?? "", DATA_URL);

      await footer.pressSave();
      await topDialog(page).getByText("Equipamento Atualizado").waitFor();
      assert.deepEqual(sentOnce(backend, "UpdateEquipment").input, {
        id: stored.id,
        name: stored.name,
        license: stored.license,
        lastBatch: stored.lastBatch,
        photo: shown,
        sterilizationTypeId: stored.sterilizationType.id,
      });
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "register at 1280x800: the wizard's footer is in reach, and the lowest field tapped for the on-screen keyboard stays in sight above the keyboard with the footer",
    async run(fixture) {
      const { page } = await openEquipmentPage(fixture, "/equipment/register");
      const lowest = page.locator('[name="lastBatch"]');
      await lowest.waitFor();
      await page.getByTestId("stepper-footer").waitFor();
      assert.deepEqual(await unreachableFooterButtons(page), [], "the footer");
      await tapAt(page, lowest);
      await assertAboveKeyboard(page, lowest);
      for (const button of [page.getByTestId("stepper-prev"), page.getByTestId("stepper-next")]) await assertAboveKeyboard(page, button);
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
      backend.seed("DeleteEquipment", (request) =>
        deleteAnswers.length ? deleteAnswers.shift() : { data: { deleteEquipment: { id: request.variables.id, name: "Autoclave B" } } },
      );
      await page.goto(`/equipment/details/${AUTOCLAVE_B.id}`);
      await page.getByTestId("new-batch-button").waitFor();
      await page.getByTestId("equipment-delete").click();
      await pressInDialog(page, "Excluir");
      await topDialog(page).getByTestId("exception-id").getByText("EXC-DEL-1").waitFor();
      await pressInDialog(page, "Tentar novamente");
      await exactText(topDialog(page), "Equipamento Excluído").waitFor();
      assert.deepEqual(
        backend.requests("DeleteEquipment").map((r) => r.variables),
        [
          { id: AUTOCLAVE_B.id, source: KIOSK_NAME },
          { id: AUTOCLAVE_B.id, source: KIOSK_NAME },
        ],
      );
      await pressInDialog(page, "Sair");
      await waitForPath(page, "/equipment");
    },
  },
  {
    name: "a material batch: from an equipment without batches, number typed, two kits and an item read, a kit in a batch being cleaned refused with its dialog; CreateEquipmentBatch carries exact variables",
    async run(fixture) {
      const { backend } = fixture;
      const batches = [batchRecord({ id: 9, equipmentId: AUTOCLAVE_A.id, batch: 40, status: "CLEANING", isCycleFinished: true, materialIds: [103] })];
      const { page, pageErrors } = await openEquipmentPage(fixture, `/equipment/details/${AUTOCLAVE_B.id}`, { batches });
      await page.getByTestId("new-batch-button").click();
      await waitForPath(page, "/equipment/link-select-view");
      assert.equal(new URL(page.url()).search, `?equipmentId=${AUTOCLAVE_B.id}`);
      await page.getByText("Materiais do lote").click();
      await waitForPath(page, "/equipment/link");
      // The equipment comes preset from the query, with its type and last batch.
      await eventually(async () => (await page.getByTestId("select-value-equipment").innerText()) === "AUTOCLAVE B", { message: "the preset equipment" });
      await page.getByTestId("equipment-last-batch").getByText("Último lote: 10").waitFor();
      assert.equal(await page.locator('[name="sterilizationType"]').inputValue(), "Plasma");
      assert.deepEqual(await fillFields(page, { batch: "11" }), { batch: "numbers" });
      await stepperNext(page);
      await page.getByTestId("batch-first-read").waitFor();
      await typeCode(page, "kit-1");
      await page.getByTestId("batch-read-more").waitFor();
      for (const code of ["kit-2", "item-1"]) {
        const before = await page.getByTestId("linked-materials").getByTestId("material-card").count();
        await typeCode(page, code);
        await eventually(async () => (await page.getByTestId("linked-materials").getByTestId("material-card").count()) === before + 1, {
          message: `${code} listed`,
        });
      }
      await typeCode(page, "kit-busy");
      const refusal = topDialog(page);
      await refusal.getByText("Material já está vinculado", { exact: true }).waitFor();
      await refusal.getByText("Este material já está vinculado ao Lote 40 do Equipamento Autoclave A, que consta como em limpeza.").waitFor();
      await pressInDialog(page, "Voltar");
      // Reading goes on after the dialog; a code read twice is not listed twice.
      await typeCode(page, "kit-2");
      await topDialog(page).getByText("Material já está vinculado", { exact: true }).waitFor();
      await pressInDialog(page, "Voltar");
      assert.equal(await page.getByTestId("materials-read-count").innerText(), "3 materiais lidos");
      await pressInDialog(page, "Próximo");
      await page.getByTestId("batch-link-conference").waitFor();
      await page.getByTestId("stepper-next").dblclick();
      await topDialog(page).getByText("Os materiais foram vinculados com sucesso!").waitFor();
      assert.deepEqual(sentOnce(backend, "CreateEquipmentBatch"), {
        input: { equipmentId: AUTOCLAVE_B.id, batch: 11, materialIds: [101, 102, 201] },
        source: KIOSK_NAME,
      });
      await pressInDialog(page, "OK");
      await waitForPath(page, "/equipment/history");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "a routine test batch is created without materials, with its routine",
    async run(fixture) {
      const { backend } = fixture;
      const { page } = await openEquipmentPage(fixture, "/equipment/link-select-view");
      await page.getByText("Rotinas de teste").click();
      await waitForPath(page, "/equipment/link-test-routine");
      await choose(page, "equipment", "Autoclave A");
      await fillFields(page, { batch: "41" });
      await choose(page, "testRoutine", "Bowie-Dick");
      await stepperNext(page);
      await page.getByTestId("batch-link-conference").waitFor();
      assert.equal(await page.getByTestId("stepper-prev").isDisabled(), true, "a chosen routine cannot go back");
      await stepperNext(page);
      await topDialog(page).getByText("O teste de rotina foi vinculado com sucesso").waitFor();
      assert.deepEqual(sentOnce(backend, "CreateEquipmentBatch"), {
        input: { equipmentId: AUTOCLAVE_A.id, batch: 41, materialIds: [], testRoutineId: 1 },
        source: KIOSK_NAME,
      });
    },
  },
  {
    name: "the period: 14:03 proposes 14:10 to 14:40; an end before the minimum interval is put back; closing unsaved leaves finish usable; UpdateBatchPeriod carries the times",
    async run(fixture) {
      const { backend } = fixture;
      const batches = [batchRecord({ id: 20, batch: 40, materialIds: [101] })];
      const { page, pageErrors, state } = await openEquipmentPage(fixture, `/equipment/batch-details/${AUTOCLAVE_A.id}/20`, {
        batches,
        clock: new Date(2026, 11, 15, 14, 3),
      });
      await pressInDialog(page, "Finalizar");
      await page.getByTestId("batch-period-dialog").waitFor();
      await eventually(async () => (await page.locator('[name="endHour"]').inputValue()) === "14:40", { message: "the proposed end" });
      assert.equal(await page.locator('[name="startHour"]').inputValue(), "14:10");

      // Closed without saving: the finish button opens the period again.
      await pressInDialog(page, "Sair");
      await page.getByTestId("batch-period-dialog").waitFor({ state: "detached" });
      await pressInDialog(page, "Finalizar");
      await page.getByTestId("batch-period-dialog").waitFor();

      await pickHour(page, "endDate", "hours -");
      assert.equal(await page.locator('[name="endHour"]').inputValue(), "14:40", "an end 30 minutes short goes back to the minimum");
      await pickHour(page, "startDate", "hours +");
      await eventually(async () => (await page.locator('[name="endHour"]').inputValue()) === "15:40", { message: "the end pushed by the start" });
      assert.equal(await page.locator('[name="startHour"]').inputValue(), "15:10");

      await pressInDialog(page, "Finalizar");
      await topDialog(page).getByText("Equipamento atualizado com sucesso!").waitFor();
      assert.deepEqual(sentOnce(backend, "UpdateBatchPeriod"), {
        input: { id: 20, startDate: new Date(2026, 11, 15, 15, 10).toISOString(), endDate: new Date(2026, 11, 15, 15, 40).toISOString() },
        source: KIOSK_NAME,
      });
      assert.equal(state.batches[0].isCycleFinished, true);
      await pressInDialog(page, "OK");
      await waitForPath(page, "/equipment/history");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "the period: a start time chosen before its day is the time saved, shown and sent in UpdateBatchPeriod",
    async run(fixture) {
      const { backend } = fixture;
      const batches = [batchRecord({ id: 20, batch: 40, materialIds: [101] })];
      const { page, pageErrors } = await openEquipmentPage(fixture, `/equipment/batch-details/${AUTOCLAVE_A.id}/20`, {
        batches,
        clock: new Date(2026, 11, 15, 14, 3),
      });
      await pressInDialog(page, "Finalizar");
      await page.getByTestId("batch-period-dialog").waitFor();
      await eventually(async () => (await page.locator('[name="startHour"]').inputValue()) === "14:10", { message: "the proposed start" });

      const { picker, save } = await openPicker(page, "startDate");
      await picker.getByRole("button", { name: "hours +", exact: true }).click();
      await picker.getByRole("button", { name: "hours +", exact: true }).click();
      await tapAt(page, picker.locator(".react-datepicker__day--016:not(.react-datepicker__day--outside-month)"));
      assert.equal(await text(picker.getByTestId("time-picker-hours")), "16", "the picker shows the hour chosen");
      await save();
      assert.equal(await page.locator('[name="startHour"]').inputValue(), "16:10");
      assert.equal(await page.locator('[name="startDate"]').inputValue(), "16/12/2026");

      await pressInDialog(page, "Finalizar");
      await topDialog(page).getByText("Equipamento atualizado com sucesso!").waitFor();
      assert.deepEqual(sentOnce(backend, "UpdateBatchPeriod"), {
        input: { id: 20, startDate: new Date(2026, 11, 16, 16, 10).toISOString(), endDate: new Date(2026, 11, 16, 16, 40).toISOString() },
        source: KIOSK_NAME,
      });
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "outcome: the cleaning check, then a failure with two receipt photos and its reason; UpdateBatchStatus carries them and the result offers the redo",
    async run(fixture) {
      const { backend } = fixture;
      const batches = [batchRecord({ id: 30, batch: 40, status: "CLEANING", isCycleFinished: true, materialIds: [101, 102] })];
      const { page, pageErrors, state } = await openEquipmentPage(fixture, `/equipment/batch-details/${AUTOCLAVE_A.id}/30`, {
        batches,
        camera: faceVideo("good"),
      });
      await page.getByTestId("batch-cleaning-check").waitFor();
      await page.getByTestId("cleaning-report-failure").click();
      await waitForPath(page, `/equipment/failure-flow/${AUTOCLAVE_A.id}/30`);
      assert.equal(await page.getByTestId("select-trigger-testResult").isDisabled(), true, "no result before a type");
      await choose(page, "testType", "Biológico");
      await choose(page, "testResult", "Positivo");
      assert.equal(await page.getByTestId("stepper-next").isDisabled(), true, "the reason is still missing");
      // Tapped and typed on the keyboard, the observation stands above it, and so does Próximo.
      const reason = page.locator('textarea[name="reason"]');
      await tapAt(page, reason);
      await typeOnKeyboard(page, "Indicador biologico positivo");
      const next = page.getByTestId("stepper-next");
      await assertAboveKeyboard(page, reason);
      await assertAboveKeyboard(page, next);
      await tapAt(page, next);
      const photograph = page.getByTestId("photo-step-photograph");
      await takePhoto(page, { photographButton: photograph });
      await takePhoto(page, { photographButton: photograph });
      await stepperNext(page);
      await page.getByTestId("batch-outcome-final").waitFor();
      assert.equal(await page.getByTestId("evidence-photo").count(), 2);
      await page.getByTestId("equipment-card-reason").getByText("Motivo da falha: ").waitFor();
      await stepperNext(page);
      await topDialog(page).getByText("Registro de falha realizado com sucesso!").waitFor();
      const { input } = sentOnce(backend, "UpdateBatchStatus");
      assert.equal(input.photos.length, 2);
      for (const photo of input.photos) assert.match(photo.path, DATA_URL);
      assert.deepEqual(
        { ...input, photos: input.photos.length },
        { id: 30, isSuccess: false, reason: "Indicador biologico positivo", testTypeId: 1, testResultId: 12, photos: 2 },
      );

      await pressInDialog(page, "Refazer Lote");
      await waitForPath(page, "/equipment/link/30");
      assert.equal(state.batches[0].status, "FAILURE");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "redo: a failed batch offers redo; the wizard starts from its materials and the new batch links back to it",
    async run(fixture) {
      const { backend } = fixture;
      const batches = [batchRecord({ id: 30, batch: 40, status: "FAILURE", isCycleFinished: true, reason: "Indicador positivo", materialIds: [101, 102] })];
      const { page, pageErrors, state } = await openEquipmentPage(fixture, `/equipment/batch-details/${AUTOCLAVE_A.id}/30`, { batches });
      await page.getByTestId("batch-details-dialog").waitFor();
      await pressInDialog(page, "Refazer");
      await waitForPath(page, "/equipment/link/30");
      await choose(page, "equipment", "Autoclave A");
      await fillFields(page, { batch: "41" });
      await stepperNext(page);
      // A redo skips the first reading and starts from the failed batch's materials.
      await page.getByTestId("batch-read-more").waitFor();
      await eventually(async () => (await page.getByTestId("linked-materials").getByTestId("material-card").count()) === 2, {
        message: "the failed batch's materials",
      });
      await pressInDialog(page, "Próximo");
      await stepperNext(page);
      await topDialog(page).getByText("Os materiais foram vinculados com sucesso!").waitFor();
      assert.deepEqual(sentOnce(backend, "CreateEquipmentBatch").input, {
        equipmentId: AUTOCLAVE_A.id,
        batch: 41,
        materialIds: [101, 102],
        previousBatchId: 30,
      });
      assert.equal(state.batches.find((b) => b.id === 30).isRetried, true);

      const redone = state.batches.find((b) => b.previousBatchId === 30);
      await page.goto(`/equipment/batch-details/${AUTOCLAVE_A.id}/${redone.id}`);
      await page.getByTestId("previous-batch-link").getByText("Lote anterior - 40").waitFor();
      await page.getByTestId("previous-batch-link").getByTestId("equipment-card").click();
      await waitForPath(page, `/equipment/batch-details/${AUTOCLAVE_A.id}/30`);
      // A failed batch already redone is only shown.
      await page.getByTestId("batch-details-dialog").waitFor();
      assert.equal(await topDialog(page).getByRole("button", { name: "Refazer" }).count(), 0);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "redo: what the person deletes and reads stays when they come back from the conference; redo and a new read keep only the code read",
    // Two passes through the reading steps and the conference.
    timeoutMs: 120_000,
    async run(fixture) {
      const { backend } = fixture;
      const batches = [batchRecord({ id: 30, batch: 40, status: "FAILURE", isCycleFinished: true, reason: "Indicador positivo", materialIds: [101, 102] })];
      const { page, pageErrors } = await openEquipmentPage(fixture, "/equipment/link/30", { batches });
      const linked = page.getByTestId("linked-materials");
      const names = async () => (await texts(linked.getByTestId("material-card-name"))).map((name) => name.toLowerCase());
      const listed = (expected) =>
        eventually(async () => JSON.stringify(await names()) === JSON.stringify(expected), { message: `${expected.join(", ")} listed` });
      await choose(page, "equipment", "Autoclave A");
      await fillFields(page, { batch: "41" });
      await stepperNext(page);
      await page.getByTestId("batch-read-more").waitFor();
      await listed(["kit laparotomia", "kit cesárea"]);

      await linked
        .getByTestId("material-card")
        .filter({ hasText: /kit laparotomia/i })
        .getByTestId("material-card-delete")
        .click();
      await pressInDialog(page, "Excluir");
      await typeCode(page, "item-1");
      await listed(["kit cesárea", "pinça kelly"]);
      await pressInDialog(page, "Próximo");
      await page.getByTestId("batch-link-conference").waitFor();
      await page.getByTestId("stepper-prev").click();
      await page.getByTestId("batch-read-more").waitFor();
      assert.deepEqual(await names(), ["kit cesárea", "pinça kelly"], "back from the conference keeps the deletion and the code read");
      assert.equal(await page.getByTestId("materials-read-count").innerText(), "2 materiais lidos");

      // Redo empties the list; the first code read after it starts the list again on its own.
      await pressInDialog(page, "Refazer");
      await page.getByTestId("batch-first-read").waitFor();
      await typeCode(page, "kit-busy");
      await page.getByTestId("batch-read-more").waitFor();
      await listed(["kit ortopedia"]);
      await pressInDialog(page, "Próximo");
      await page.getByTestId("batch-link-conference").waitFor();
      await stepperNext(page);
      await topDialog(page).getByText("Os materiais foram vinculados com sucesso!").waitFor();
      assert.deepEqual(sentOnce(backend, "CreateEquipmentBatch").input, {
        equipmentId: AUTOCLAVE_A.id,
        batch: 41,
        materialIds: [103],
        previousBatchId: 30,
      });
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "redo: a redone batch that cannot be read shows its error, not an empty list; the retry opens the wizard with its materials",
    async run(fixture) {
      const { backend } = fixture;
      const batches = [batchRecord({ id: 30, batch: 40, status: "FAILURE", isCycleFinished: true, reason: "Indicador positivo", materialIds: [101, 102] })];
      const { page } = await openEquipmentPage(fixture, "/equipment/history", { batches });
      backend.seed("EquipmentBatch", { errors: [errorEntry("batch down", "INTERNAL_SERVER_ERROR", "EXC-BATCH")] });
      await page.goto("/equipment/link/30");
      const failure = page.getByTestId("redone-batch-error");
      await failure.getByText("Tente novamente e se o erro persistir contate o suporte.").waitFor();
      await failure.getByText("EXC-BATCH").waitFor();
      assert.equal(await page.getByTestId("stepper").count(), 0, "no wizard over a batch that was not read");

      installEquipmentBackend(backend, { batches });
      await pressInDialog(page, "Tentar novamente");
      await choose(page, "equipment", "Autoclave A");
      await fillFields(page, { batch: "41" });
      await stepperNext(page);
      await page.getByTestId("batch-read-more").waitFor();
      assert.equal(await page.getByTestId("linked-materials").getByTestId("material-card").count(), 2);
    },
  },
  {
    name: "outcome: a success without photos sends an empty photo list and leads to the history",
    async run(fixture) {
      const { backend } = fixture;
      const batches = [batchRecord({ id: 31, batch: 45, status: "CLEANING", isCycleFinished: true, materialIds: [201] })];
      const { page } = await openEquipmentPage(fixture, `/equipment/batch-details/${AUTOCLAVE_A.id}/31`, { batches });
      await page.getByTestId("cleaning-confirm").click();
      await waitForPath(page, `/equipment/success-flow/${AUTOCLAVE_A.id}/31`);
      await recordBatchOutcome(page);
      await topDialog(page).getByText("Registro feito com sucesso!").waitFor();
      assert.deepEqual(sentOnce(backend, "UpdateBatchStatus").input, {
        id: 31,
        isSuccess: true,
        reason: "Sem ocorrencias",
        testTypeId: 2,
        testResultId: 21,
        photos: [],
      });
      await pressInDialog(page, "OK");
      await waitForPath(page, "/equipment/history");
    },
  },
  {
    name: "a refused outcome save shows the failure with its exception id, and its retry sends the same values",
    async run(fixture) {
      const { backend } = fixture;
      const batches = [batchRecord({ id: 32, batch: 46, status: "CLEANING", isCycleFinished: true })];
      const { page } = await openEquipmentPage(fixture, `/equipment/success-flow/${AUTOCLAVE_A.id}/32`, { batches });
      const answers = [{ errors: [errorEntry("Database busy", "INTERNAL_SERVER_ERROR", "EXC-ST-1")] }, { data: { updateBatchStatus: { id: 32 } } }];
      backend.seed("UpdateBatchStatus", () => answers.shift());
      await choose(page, "testType", "Químico");
      await choose(page, "testResult", "Aprovado");
      await fillFields(page, { reason: "Sem ocorrencias" });
      await stepperNext(page);
      await stepperNext(page);
      await stepperNext(page);
      await topDialog(page).getByTestId("exception-id").getByText("EXC-ST-1").waitFor();
      assert.equal(await page.getByText("Registro feito com sucesso!").count(), 0);
      await pressInDialog(page, "Tentar novamente");
      await topDialog(page).getByText("Registro feito com sucesso!").waitFor();
      const [first, second] = backend.requests("UpdateBatchStatus").map((r) => r.variables);
      assert.deepEqual(first, second);
    },
  },
  {
    name: "batch history: newest first; the search keeps digits; status, equipment and routine filters and the order narrow the request",
    async run(fixture) {
      const { backend } = fixture;
      const batches = [
        batchRecord({ id: 1, batch: 123, status: "FAILURE", createdAt: "2026-12-01T10:00:00.000Z" }),
        batchRecord({ id: 2, batch: 124, equipmentId: AUTOCLAVE_B.id, status: "SUCCESS", isSuccess: true, createdAt: "2026-12-02T10:00:00.000Z" }),
        batchRecord({ id: 3, batch: 50, status: "PENDING", testRoutine: { id: 1, name: "Bowie-Dick" }, createdAt: "2026-12-03T10:00:00.000Z" }),
      ];
      const { page } = await openEquipmentPage(fixture, "/equipment/history", { batches });
      const titles = page.getByTestId("batch-row-title");
      await eventually(async () => (await titles.count()) === 3, { message: "three rows" });
      assert.deepEqual(await titles.allInnerTexts(), ["50 - Bowie-Dick", "124", "123"]);
      assert.deepEqual(lastListVariables(backend, "EquipmentBatchesWithPagination"), { where: {}, orderBy: { createdAt: "desc" } });

      const search = page.locator("#search-input");
      // Its keys are digits alone; a code reader types letters and signs too, of which only the digits stay.
      await tapAt(page, search);
      await typeCode(page, "A12-3", { enter: false });
      await closeKeyboard(page);
      assert.equal(await search.inputValue(), "123");
      await eventually(
        async () => JSON.stringify(lastListVariables(backend, "EquipmentBatchesWithPagination").where) === JSON.stringify({ batch: { contains: "123" } }),
        { message: "the batch search" },
      );
      await searchList(page, "");

      const whereIs = (where) =>
        eventually(async () => JSON.stringify(lastListVariables(backend, "EquipmentBatchesWithPagination").where) === JSON.stringify(where), {
          message: `where ${JSON.stringify(where)}`,
        });
      await filterBy(page, "status", ["Falha"]);
      await whereIs({ status: { in: ["FAILURE"] } });
      await page.getByTestId("filter-tags-clear").click();
      await filterBy(page, "equipmentId", ["Autoclave A", "Autoclave B"]);
      await whereIs({ equipmentId: { in: [AUTOCLAVE_A.id, AUTOCLAVE_B.id] } });
      await page.getByTestId("filter-tags-clear").click();
      await filterBy(page, "testRoutineId", ["Bowie-Dick"]);
      await whereIs({ testRoutineId: { in: [1] } });
      await eventually(async () => (await titles.allInnerTexts()).join() === "50 - Bowie-Dick", { message: "only the routine test" });

      await page.getByTestId("filter-button").click();
      await chooseOrder(page, "Mais antigos");
      await page.getByTestId("filter-apply").click();
      await eventually(
        async () => JSON.stringify(lastListVariables(backend, "EquipmentBatchesWithPagination").orderBy) === JSON.stringify({ createdAt: "asc" }),
        { message: "oldest first" },
      );
      await page.getByTestId("batch-row-open").first().click();
      await waitForPath(page, `/equipment/batch-details/${AUTOCLAVE_A.id}/3`);
    },
  },
  {
    name: "the list filters by sterilisation type and opens details; an equipment without batches has only the empty history; the home card opens the batch choice",
    async run(fixture) {
      const { backend } = fixture;
      const noLastBatch = { ...AUTOCLAVE_B, id: 5, name: "Autoclave C", lastBatch: null };
      const { page, pageErrors } = await openEquipmentPage(fixture, "/equipment", { equipments: [AUTOCLAVE_A, AUTOCLAVE_B, noLastBatch] });
      const rows = page.getByTestId("equipment-row");
      await eventually(async () => (await rows.count()) === 3, { message: "three equipment" });
      assert.deepEqual(await page.getByTestId("equipment-row-last-batch").allInnerTexts(), ["40", "10", "-"]);
      assert.deepEqual(lastListVariables(backend, "EquipmentsWithPagination"), { where: {}, orderBy: { createdAt: "desc" } });
      await filterBy(page, "sterilizationTypeId", ["Plasma"]);
      await eventually(async () => (await rows.count()) === 2, { message: "the plasma equipment" });
      assert.deepEqual(lastListVariables(backend, "EquipmentsWithPagination").where, { sterilizationTypeId: { in: [2] } });
      await rows.first().click();
      await waitForPath(page, `/equipment/details/${AUTOCLAVE_B.id}`);
      await page.getByTestId("new-batch-button").waitFor();
      assert.deepEqual(sentOnce(backend, "EquipmentWithBatches"), {
        id: AUTOCLAVE_B.id,
        batchInclude: { orderBy: { createdAt: "desc" }, take: 1 },
        source: KIOSK_NAME,
      });
      await page.getByTestId("tab-equipment:history").click();
      await page.getByTestId("equipment-empty-history").getByText("Nenhum lote registrado para este equipamento").waitFor();

      await page.goto("/home/equipment-select-view");
      await page.getByText("Rotinas de teste").waitFor();
      await page.getByTestId("link-select-leave").click();
      await waitForPath(page, "/home");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "batch screens on the kiosk's screen: a failed batch's card reads whole, long reason and dates included; the read count lies apart from the footer's buttons",
    async run(fixture) {
      const reason = "Indicador biológico com crescimento bacteriano após 48 horas de incubação";
      const batches = [
        batchRecord({
          id: 31,
          batch: 41,
          status: "FAILURE",
          isCycleFinished: true,
          isSuccess: false,
          materialIds: [102],
          reason,
          createdAt: "2026-12-16T15:30:00.000Z",
          startDate: "2026-12-16T12:00:00.000Z",
          endDate: "2026-12-16T13:00:00.000Z",
          expirationDate: "2027-06-16T13:00:00.000Z",
        }),
      ];
      const { page } = await openEquipmentPage(fixture, `/equipment/batch-details/${AUTOCLAVE_A.id}/31`, { batches });
      const card = page.getByTestId("equipment-card").first();
      await card.getByTestId("equipment-card-reason").getByText(reason, { exact: false }).waitFor();
      await assertTextWhole(card.locator('[data-testid^="equipment-card-"]:not([data-testid="equipment-card-name"]) > p'), "the failed batch's rows");

      await page.goto(`/equipment/link?equipmentId=${AUTOCLAVE_B.id}`);
      await eventually(async () => (await page.getByTestId("select-value-equipment").innerText()) === "AUTOCLAVE B", { message: "the preset equipment" });
      await fillFields(page, { batch: "11" });
      await stepperNext(page);
      await page.getByTestId("batch-first-read").waitFor();
      await typeCode(page, "kit-1");
      await page.getByTestId("batch-read-more").waitFor();
      const count = page.getByTestId("materials-read-count");
      await count.getByText("1 material lido").waitFor();
      const buttons = topDialog(page).locator('[data-part="footer"] button');
      await assertUncovered(count, "the read count");
      await assertUncovered(buttons, "the read dialog's buttons");
      await assertApart(count, buttons, "the read count and the buttons");
    },
  },
  {
    name: "batch history: the search opens the digits pad, whose keys search at once, and the first row stays in sight above the keyboard",
    async run(fixture) {
      const { backend } = fixture;
      const batches = Array.from({ length: 30 }, (_, index) => batchRecord({ id: index + 1, batch: 401 + index }));
      const { page } = await openEquipmentPage(fixture, "/equipment/history", { batches });
      const rows = page.getByTestId("batch-row");
      await eventually(async () => (await rows.count()) === 12, { message: "a first page of rows" });
      await tapAt(page, page.locator("#search-input"));
      assert.equal(await shownLayout(page), "numbers", "the layout the batch search opens on");
      await tapKeys(page, ["4", "1"]);
      assert.equal(await page.locator("#search-input").inputValue(), "41");
      await eventually(
        async () => JSON.stringify(lastListVariables(backend, "EquipmentBatchesWithPagination").where) === JSON.stringify({ batch: { contains: "41" } }),
        { message: "the batch search" },
      );
      await eventually(async () => (await rows.count()) === 10, { message: "the ten batches from 410 to 419" });
      // The keyboard stays open over the list: the first row is read above it, under the table's header.
      await assertAboveKeyboard(page, rows.nth(0));
    },
  },
];

/** Opens a date-time picker: the picker, and its save, which waits for it to close. */
async function openPicker(page, field) {
  // Counted in the DOM: an open picker hides the dialogs beneath it from the accessibility tree.
  const dialogs = page.locator('[role="dialog"]');
  const before = await dialogs.count();
  await page.getByTestId(`date-time-${field}`).click();
  await eventually(async () => (await dialogs.count()) === before + 1, { message: "the picker open" });
  const picker = dialogs.nth(before);
  await picker.getByTestId("time-picker-hours").waitFor();
  const save = async () => {
    await picker.getByRole("button", { name: "Salvar" }).click();
    await eventually(async () => (await dialogs.count()) === before, { message: "the picker closed" });
  };
  return { picker, save };
}

/** Opens a date-time picker, steps its time once and saves it. */
async function pickHour(page, field, stepButton) {
  const { picker, save } = await openPicker(page, field);
  await picker.getByRole("button", { name: stepButton, exact: true }).click();
  await save();
}
