// Inspection of kits in a real browser: the scale check, the code read, the kit's items, the
// divergence record, the label and the printed item list, through the product's own routes.
import { steppingClock, stopRunningClock } from "../harness/clock.mjs";
import { assert, eventually, waitForPath } from "../harness/expect.mjs";
import { scriptedScale, typeCode } from "../harness/devices.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { layoutFailures } from "../harness/layoutGuard.mjs";
import {
  KIT_ITEMS,
  caption,
  externalMaterial,
  failure,
  giveDivergenceReason,
  isChecked,
  itemCard,
  kitEntry,
  kitMaterial,
  listedNames,
  looseItem,
  openInspection,
  readItem,
  readKit,
  seedLookups,
  BOXED_KIT_ITEMS,
  checkTitle,
} from "../harness/inspection.mjs";
import { hiddenParts } from "../harness/layout.mjs";
import { holdDataImages, pickPrinter, printedDocuments, printedLabels, recordWebViewPrints } from "../harness/printing.mjs";
import { chooseOption, dialogWith, isFocused, searchList } from "../harness/screen.mjs";
import { stepper } from "../harness/stepper.mjs";
import { assertApart, assertInside, assertTextCutOnlyAtEnd, assertUncovered } from "../harness/drawn.mjs";
import { assertAboveKeyboard, shownLayout, tapKeys, typeOnKeyboard } from "../harness/keyboardReach.mjs";
import { tapAt } from "../harness/placement.mjs";

/** At the kit's items: everything confirmed but the Pinça, then the divergence with a described reason. */
async function checkAllButOne(page) {
  await page.getByTestId("kit-items-check").waitFor();
  await readItem(page, "IT-71");
  await eventually(() => isChecked(page, "Tesoura Metzenbaum"), { message: "the read item checked" });
  await itemCard(page, "Gaze dobrada").click();
  await eventually(() => isChecked(page, "Gaze dobrada"), { message: "the ticked item checked" });
}

const EXPECTED_DIVERGENCE = {
  input: {
    id: 7,
    success: false,
    divergenceReason: "faltou a pinça kelly",
    generateFlow: true,
    kitInspectionDivergence: {
      missingKitItems: [{ id: 72, name: "Pinça Kelly" }],
      inspectionDivergenceReason: { id: 5, name: "Outro motivo" },
      divergenceReasonDescription: "faltou a pinça kelly",
    },
  },
};

export default [
  {
    name: "full inspection: empty scale, kit read, items confirmed, a divergence, the label and the printed item list",
    timeoutMs: 150_000,
    async run({ launch, backend }) {
      seedLookups(backend);
      const { page, bridge, scale, pageErrors } = await openInspection(launch, backend, "/inspection-full", {
        scale: scriptedScale({ readings: [1.2, 0], tare: 0 }),
        beforeOpen: async (page) => {
          await recordWebViewPrints(page);
          await page.clock.install();
        },
      });

      // A load on the scale holds the flow until it is tared and reads zero.
      await dialogWith(page, "Sensor com inconsistência").getByRole("button", { name: "Tarar" }).click();
      await dialogWith(page, "Bom Trabalho").getByRole("button", { name: "OK" }).click();
      await stepper.waitForStep(page, 1);
      assert.equal(scale.state.tareCalls, 1);

      await readKit(page);
      await stepper.waitForStep(page, 2);
      assert.deepEqual(
        backend.requests("Material").map((r) => r.variables),
        [{ barcode: "KIT-100", allowRestrictedTypes: true, source: KIOSK_NAME }],
      );
      await page.getByTestId("kit-name").getByText("Kit Curativo").waitFor();

      // The package starts checked; nothing else; next waits for every item.
      assert.equal(await isChecked(page, "Campo cirúrgico"), true);
      assert.equal(await isChecked(page, "Tesoura Metzenbaum"), false);
      assert.match(await caption(page), /1 item selecionado de 4 Itens/);
      assert.equal(await stepper.nextButton(page).isDisabled(), true);

      await checkAllButOne(page);
      // Most recently checked first, then the rest in kit order.
      assert.deepEqual(await listedNames(page), ["Gaze dobrada", "Tesoura Metzenbaum", "Campo cirúrgico", "Pinça Kelly"]);

      // A code read twice, and an item of another kit: their dialogs change nothing.
      await readItem(page, "IT-71");
      await dialogWith(page, "já foi lido nessa Inspeção").getByRole("button", { name: "Voltar" }).click();
      await readItem(page, "IT-900");
      const wrongKit = dialogWith(page, "Este item não faz parte desse Kit");
      await wrongKit.getByText("Kit Ortopedia").waitFor();
      await wrongKit.getByText("Afastador Gelpi").first().waitFor();
      await wrongKit.getByRole("button", { name: "Voltar" }).click();
      await page.getByTestId("kit-items-check").waitFor();
      assert.deepEqual(
        backend.requests("KitItem").map((r) => r.variables.barcode),
        ["IT-900"],
      );
      assert.match(await caption(page), /3 itens selecionados de 4 Itens/);

      // The Pinça is missing: a reason that asks for a description of at least 12 characters.
      // Tapped and typed on the keyboard, the description and its refusal stand above it, and so does the button that goes on.
      const dialog = await giveDivergenceReason(page, "Outro motivo");
      const description = dialog.locator('textarea[name="divergenceReasonDescription"]');
      const proceed = dialog.getByRole("button", { name: "Continuar assim mesmo" });
      await tapAt(page, description);
      await typeOnKeyboard(page, "curto");
      await assertAboveKeyboard(page, proceed);
      await tapAt(page, proceed);
      await eventually(async () => (await dialog.innerText()).includes("12"), { message: "the length refusal" });
      await assertAboveKeyboard(page, description, dialog.locator('[data-part="error-text"]'));
      assert.equal(backend.requests("InspectKit").length, 0);
      await tapAt(page, description);
      await tapKeys(page, ["Limpar"]);
      await typeOnKeyboard(page, EXPECTED_DIVERGENCE.input.divergenceReason);
      await assertAboveKeyboard(page, proceed);
      await tapAt(page, proceed);

      await stepper.waitForStep(page, 3);
      assert.deepEqual(
        backend.requests("InspectKit").map((r) => r.variables),
        [{ ...EXPECTED_DIVERGENCE, source: KIOSK_NAME }],
      );
      await stepper.expectColor(page, "green");
      assert.equal((await stepper.nextButton(page).innerText()).trim(), "Imprimir QR Code");

      // The label: one 560 by 280 image whose code is the kit's; the tag follows 3 s later.
      await stepper.next(page);
      await stepper.waitForStep(page, 4);
      await page.getByTestId("label-sheet").getByText("Quantidade: 4 itens").waitFor();
      // The printers and the final step's print button must show as the steps open, not only once scrolled to.
      const unsound = await layoutFailures([page], "the inspection's print step", { inView: true });
      await pickPrinter(page, "ZEBRA-CME");
      await eventually(() => bridge.callsOf("print_zpl").length === 1, { message: "the label sent" });
      const [label] = printedLabels(bridge);
      assert.deepEqual([label.image.width, label.image.height, label.image.text], [560, 280, "KIT-100"]);
      assert.equal(backend.requests("InspectionMaterialPrintTag").length, 0);
      await page.clock.fastForward(3100);
      await stepper.waitForStep(page, 5);
      assert.deepEqual(
        backend.requests("InspectionMaterialPrintTag").map((r) => r.variables),
        [{ id: 500, source: KIOSK_NAME }],
      );

      // The final step prints the kit's item list through the web view.
      await page.getByText("Impressão Concluída").waitFor();
      unsound.push(...(await layoutFailures([page], "the inspection's final step", { inView: true })));
      await page.getByTestId("print-list").click();
      await page.getByTestId("kit-receipt-print").waitFor();
      await page.clock.fastForward(600);
      const [printed] = await eventually(
        async () => {
          const documents = await printedDocuments(page);
          return documents.length > 0 && documents;
        },
        { message: "the item list printed" },
      );
      for (const name of ["Kit Curativo", "Ana Souza", "Cirúrgica Sul", ...KIT_ITEMS.map((item) => item.name)])
        assert.ok(printed.includes(name), `the receipt shows ${name}`);
      await page.getByTestId("inspection-final").waitFor();
      await eventually(() => backend.requests("InspectionMaterialPrintTag").length === 2, { message: "the tag after the receipt" });
      assert.deepEqual(backend.invalidRequests(), []);
      assert.deepEqual(pageErrors, []);
      assert.deepEqual(unsound, []);
    },
  },
  {
    name: "full inspection's item check: the boxes start checked in the kit's order below the kit's name, and a code read within 2 s of typing in the search is not taken",
    async run({ launch, backend }) {
      seedLookups(backend, [kitMaterial({ reference: { kitItems: BOXED_KIT_ITEMS } })]);
      const { page } = await openInspection(launch, backend, "/inspection-full", { beforeOpen: (page) => page.clock.install() });
      await stepper.waitForStep(page, 1);
      await readKit(page);
      await stepper.waitForStep(page, 2);
      assert.deepEqual(await listedNames(page), ["Caixa A", "Caixa B", "Pinça Z"]);
      assert.equal(await checkTitle(page), "Confira os Itens do material\nKit Curativo");

      await searchList(page, "pin");
      await page.getByTestId("kit-name").click();
      await typeCode(page, "IT-83");
      await page.clock.runFor(500);
      assert.equal(await isChecked(page, "Pinça Z"), false, "read while the search was being typed");
      await page.clock.runFor(2000);
      await readItem(page, "IT-83");
      await eventually(() => isChecked(page, "Pinça Z"), { message: "read once the search rested" });
    },
  },
  {
    name: "full inspection: a failed divergence record shows the failure and keeps the step; the retry goes on",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      seedLookups(backend);
      backend.seed("InspectKit", [failure("INTERNAL_SERVER_ERROR", "ex-4711"), { data: { inspectKit: { id: 7, name: "Kit Curativo" } } }]);
      const { page } = await openInspection(launch, backend, "/inspection-full");
      await readKit(page);
      await checkAllButOne(page);
      const dialog = await giveDivergenceReason(page, "Item quebrado");
      assert.equal(await page.locator('textarea[name="divergenceReasonDescription"]').count(), 0, "this reason asks for no description");
      await dialog.getByRole("button", { name: "Continuar assim mesmo" }).click();

      const refused = dialogWith(page, "Tente novamente");
      await refused.getByTestId("exception-id").getByText("ex-4711").waitFor();
      assert.equal(await stepper.index(page), 2, "the step is kept");
      assert.deepEqual(backend.requests("InspectKit")[0].variables.input.kitInspectionDivergence, {
        missingKitItems: [{ id: 72, name: "Pinça Kelly" }],
        inspectionDivergenceReason: { id: 2 },
      });
      await refused.getByRole("button", { name: "Tentar novamente" }).click();
      await stepper.waitForStep(page, 3);
      assert.equal(backend.requests("InspectKit").length, 2);
    },
  },
  {
    name: "full inspection: a refused tag record is shown and the picker offered again; labels wait for their codes",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      const packagesOnly = kitMaterial({ barcode: "KIT-300", reference: { kitItems: KIT_ITEMS.map((item) => ({ ...item, isPackage: true })) } });
      seedLookups(backend, [packagesOnly]);
      backend.seed("InspectionMaterialPrintTag", [
        failure("INTERNAL_SERVER_ERROR", "ex-tag-1"),
        { data: { inspectionMaterialPrintTag: { id: 500, name: "Kit Curativo" } } },
      ]);
      const { page, bridge } = await openInspection(launch, backend, "/inspection-full", {
        beforeOpen: async (page) => {
          await holdDataImages(page);
          await page.clock.install();
        },
      });
      await readKit(page, "KIT-300");
      await page.getByTestId("kit-items-check").waitFor();
      // Packages only: every item starts checked and there is no divergence to give.
      assert.equal(await page.locator('[data-testid="kit-item-card"][data-checked="false"]').count(), 0);
      assert.equal(await page.getByTestId("divergence-button").isDisabled(), true);
      await stepper.next(page);
      await stepper.waitForStep(page, 3);
      await stepper.next(page);
      await stepper.waitForStep(page, 4);

      // Until the label's code is drawn the printer cannot be pressed.
      const button = page.getByTestId("printer-button");
      await button.waitFor();
      assert.equal(await button.isDisabled(), true);
      await page.evaluate(() => window.releaseImages());
      await eventually(async () => !(await button.isDisabled()), { message: "the picker once the code is drawn" });

      await pickPrinter(page, "ZEBRA-CME");
      await eventually(() => bridge.callsOf("print_zpl").length === 1, { message: "the label sent" });
      await page.clock.fastForward(3100);
      const refused = page.getByTestId("tag-failures");
      await refused.getByText("Kit Curativo (ex-tag-1)").waitFor();
      assert.equal(await stepper.index(page), 4);
      await dialogWith(page, "Kit Curativo (ex-tag-1)").getByRole("button", { name: "OK" }).click();

      await pickPrinter(page, "ZEBRA-CME");
      await eventually(() => bridge.callsOf("print_zpl").length === 2, { message: "the label sent again" });
      await page.clock.fastForward(3100);
      await stepper.waitForStep(page, 5);
      assert.equal(backend.requests("InspectionMaterialPrintTag").length, 2);
    },
  },
  {
    name: "a divergence description typed at once keeps every key, and the reason chosen, past the reason field's delayed focus",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      seedLookups(backend);
      const { page } = await openInspection(launch, backend, "/inspection-full", { beforeOpen: (page) => page.clock.install() });
      await readKit(page);
      await checkAllButOne(page);
      // From the dialog's opening the page's time moves only with the test's steps.
      await stopRunningClock(page);
      await steppingClock(page, () => page.getByTestId("divergence-button").click());
      const dialog = dialogWith(page, "Continuar com Divergência?");
      const spentMs = await steppingClock(page, async () => {
        await dialog.getByText("Se for mesmo continuar com a divergência, informe o motivo.").waitFor();
        await chooseOption(page, "inspectionDivergenceReason", "Outro motivo");
        await tapAt(page, page.locator('textarea[name="divergenceReasonDescription"]'));
      });
      assert.ok(spentMs < 500, `the description reached ${spentMs} ms after the opening, before the reason field's focus`);
      // The first keyboard of the page draws its keys once its code has loaded, in the page's time.
      await steppingClock(page, () => shownLayout(page));
      const description = page.locator('textarea[name="divergenceReasonDescription"]');
      await typeOnKeyboard(page, "fa");
      await page.clock.runFor(600);
      await typeOnKeyboard(page, "ltou a pinça kelly");
      await page.clock.resume();
      assert.equal(await description.inputValue(), "faltou a pinça kelly");
      assert.equal(await isFocused(description), true);
      assert.equal((await page.getByTestId("select-trigger-inspectionDivergenceReason").textContent())?.trim(), "Outro motivo");
    },
  },
  {
    name: "full inspection refusals: an item the flow does not take, and a kit whose last inspection diverged",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      const divergent = kitMaterial({ barcode: "KIT-200", reference: { hasDivergence: true, divergenceReason: "Faltou a tesoura" } });
      seedLookups(backend, [looseItem(), divergent]);
      const { page } = await openInspection(launch, backend, "/inspection-full");

      await readKit(page, "IT-3");
      const refused = dialogWith(page, "Operação não permitida para Item Avulso");
      await refused.getByText("Realize a conferência do material Afastador Farabeuf na Inspeção via QR Code.").waitFor();
      assert.equal(await refused.locator("i").innerText(), "Inspeção via QR Code");
      await refused.getByRole("button", { name: "Voltar" }).click();
      // Closing starts a new inspection.
      await page.getByTestId("qr-read-step").waitFor();
      assert.equal(await stepper.index(page), 1);

      await typeCode(page, "KIT-200");
      const warning = dialogWith(page, "Atenção");
      await warning.getByText("O Kit apresentou divergência na última conferência.", { exact: false }).waitFor();
      await warning.getByText("Motivo: Faltou a tesoura").waitFor();
      await warning.getByRole("button", { name: "OK" }).click();
      await stepper.waitForStep(page, 2);
      await page.getByTestId("kit-items-check").waitFor();
    },
  },
  {
    name: "full inspection of an external material: no item check, its label without an amount, only the print-again button",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      seedLookups(backend, [externalMaterial()]);
      backend.seed("InspectionMaterialPrintTag", { data: { inspectionMaterialPrintTag: { id: 610, name: "Caixa de ortopedia" } } });
      const { page, bridge } = await openInspection(launch, backend, "/inspection-full", { beforeOpen: (page) => page.clock.install() });
      await readKit(page, "EXT-9");
      await stepper.waitForStep(page, 3);
      await stepper.next(page);
      await stepper.waitForStep(page, 4);
      await page.getByTestId("material-label").getByText("Caixa de ortopedia").waitFor();
      assert.equal(await page.getByTestId("material-label").getByText("Quantidade", { exact: false }).count(), 0);
      await pickPrinter(page, "ZEBRA-CME");
      await eventually(() => bridge.callsOf("print_zpl").length === 1, { message: "the label sent" });
      assert.equal(printedLabels(bridge)[0].image.text, "EXT-9");
      await page.clock.fastForward(3100);
      await stepper.waitForStep(page, 5);
      assert.deepEqual(
        backend.requests("InspectionMaterialPrintTag").map((r) => r.variables.id),
        [610],
      );
      await page.getByTestId("print-again").waitFor();
      assert.equal(await page.getByTestId("print-list").count(), 0);
      assert.deepEqual(backend.requests("KitItem"), []);
    },
  },
  ...[
    {
      material: "a kit",
      materials: [kitMaterial()],
      code: "KIT-100",
      finalButtons: ["print-again", "print-list"],
      async checkItems(page) {
        await page.getByTestId("kit-items-check").waitFor();
        await readItem(page, "IT-71");
        await eventually(() => isChecked(page, "Tesoura Metzenbaum"), { message: "the first read item checked" });
        await readItem(page, "IT-72");
        await eventually(() => isChecked(page, "Pinça Kelly"), { message: "the second read item checked" });
        await itemCard(page, "Gaze dobrada").click();
        await eventually(() => isChecked(page, "Gaze dobrada"), { message: "the ticked item checked" });
        await stepper.next(page);
      },
    },
    { material: "an external material", materials: [externalMaterial()], code: "EXT-9", finalButtons: ["print-again"], async checkItems() {} },
  ].map(({ material, materials, code, finalButtons, checkItems }) => ({
    name: `print and final steps of ${material} at 1280x800: the printer button and the print buttons show whole above the footer, unscrolled`,
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      seedLookups(backend, materials);
      const { page } = await openInspection(launch, backend, "/inspection-full", { beforeOpen: (page) => page.clock.install() });
      await readKit(page, code);
      await checkItems(page);
      await stepper.waitForStep(page, 3);
      await stepper.next(page);
      await stepper.waitForStep(page, 4);
      const footer = page.getByTestId("stepper-footer");
      const printer = page.getByTestId("printer-button");
      await eventually(async () => (await printer.count()) === 1 && !(await printer.isDisabled()), { message: "the printer button ready" });
      assert.deepEqual(await hiddenParts(printer, { above: footer }), [], "the printer button");
      await pickPrinter(page, "ZEBRA-CME");
      await page.clock.fastForward(3100);
      await stepper.waitForStep(page, 5);
      await page.getByTestId("inspection-final").waitFor();
      for (const button of finalButtons) assert.deepEqual(await hiddenParts(page.getByTestId(button), { above: footer }), [], button);
    },
  })),
  {
    name: "light inspection: sensor, read and the green result whose new inspection starts over; any reading passes in development",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      seedLookups(backend, [kitMaterial(), externalMaterial()]);
      const { page, bridge } = await openInspection(launch, backend, "/inspection-light", {
        scale: scriptedScale({ readings: [0.8] }),
        environment: { scale: "development" },
      });
      await stepper.waitForStep(page, 1);
      await readKit(page, "EXT-9");
      await stepper.waitForStep(page, 2);
      await stepper.expectColor(page, "green");
      assert.equal((await stepper.nextButton(page).innerText()).trim(), "Nova Inspeção");
      await stepper.next(page);
      await page.getByTestId("qr-read-step").waitFor();
      assert.equal(bridge.callsOf("get_scale_weight").length, 2, "the new inspection weighs again");
      await readKit(page);
      await stepper.waitForStep(page, 2);
      assert.deepEqual(backend.requests("InspectKit"), []);
      assert.deepEqual(backend.requests("InspectionMaterialPrintTag"), []);
    },
  },
  {
    name: "light inspection: a load on the scale in production holds the sensor step",
    async run({ launch, backend }) {
      seedLookups(backend);
      const { page } = await openInspection(launch, backend, "/inspection-light", { scale: scriptedScale({ readings: [0.4] }) });
      await dialogWith(page, "Sensor com inconsistência").waitFor();
      assert.equal(await stepper.index(page), 0);
    },
  },
  {
    name: "inspections keep no draft: a reload in the middle of the kit's items starts over without a resume offer",
    async run({ launch, backend }) {
      seedLookups(backend);
      const { page } = await openInspection(launch, backend, "/home");
      await page.getByTestId("menu-card").filter({ hasText: "Inspecionar" }).click();
      await waitForPath(page, "/home/inspection-select-view");
      await page.getByTestId("menu-card").filter({ hasText: "Inspeção Completa" }).click();
      await waitForPath(page, "/inspection-full");
      await readKit(page);
      await page.getByTestId("kit-items-check").waitFor();
      await readItem(page, "IT-71");
      await eventually(() => isChecked(page, "Tesoura Metzenbaum"), { message: "the read item checked" });
      await page.reload();
      await page.getByTestId("qr-read-step").waitFor();
      assert.equal(await stepper.index(page), 1);
      assert.equal(await page.getByRole("dialog").count(), 0, "no draft to resume");
    },
  },
  {
    name: "kit items check on the kiosk's screen: each card holds its photo and title, titles keep the marks over capitals and end in an ellipsis, the count caption lies over no card",
    async run({ launch, backend }) {
      seedLookups(backend, [kitMaterial({ reference: { kitItems: [...KIT_ITEMS, kitEntry(75, "Caixa metálica para instrumental cirúrgico")] } })]);
      const { page } = await openInspection(launch, backend, "/inspection-full");
      await stepper.waitForStep(page, 1);
      await readKit(page);
      await stepper.waitForStep(page, 2);
      const cards = page.getByTestId("kit-item-card");
      await cards.nth(KIT_ITEMS.length).waitFor();
      await assertTextCutOnlyAtEnd(page.getByTestId("image-card-title"), "the photo cards' titles");
      for (const card of await cards.all()) {
        const photoCard = card.getByTestId("image-card");
        await assertInside(photoCard.locator('[data-testid="image-card-photo"], [data-testid="image-card-title"]'), photoCard, "a photo card");
        await assertInside(photoCard, card, "an item card");
      }
      const caption = page.getByTestId("kit-items-caption");
      for (const end of ["top", "bottom"]) {
        if (end === "bottom") await cards.last().scrollIntoViewIfNeeded();
        await assertUncovered(caption, `the count caption, list at its ${end}`);
        await assertApart(caption, cards, `the count caption, list at its ${end}`);
      }
    },
  },
];
