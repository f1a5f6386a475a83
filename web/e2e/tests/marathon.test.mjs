// The surgical marathon in a real browser, against a back-end that keeps the marathon's state
// (none → in transportation → started → finished): the choice and details screens following the
// polled marathon, the start and finish wizards, their conference, receipt and drafts.
import { assert, eventually, waitForPath } from "../harness/expect.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { typeCode } from "../harness/devices.mjs";
import { choose, sentOnce, stepperNext, topDialog, waitForStep } from "../harness/equipment.mjs";
import {
  barCount,
  cardNames,
  openMarathonPage,
  pickDay,
  pickManually,
  printReceipt,
  readCodes,
  resumeDraft,
  settlePending,
  storedDraft,
} from "../harness/marathon.mjs";
import { MARATHON_MATERIALS, marathonEntry, marathonRecord, UNITS } from "../harness/marathonBackend.mjs";
import { assertTextWhole, cardGridShape } from "../harness/drawn.mjs";
import { printedDocuments } from "../harness/printing.mjs";
import { assertFooter, unreachableFooterButtons } from "../harness/stepper.mjs";
import { closeDialog, errorTexts, menuCardTitles, text, textLines, texts } from "../harness/screen.mjs";
import { errorEntry } from "../fake-backend/server.mjs";
import { scaled } from "../harness/timeBudget.mjs";
import { closeKeyboard, typeInField } from "../harness/keyboardReach.mjs";
import { holdClock } from "../harness/clock.mjs";

const POLL = 5100;

/** Counts the page's writes to its indexed database from now on; answers how to read the count. @param {import("playwright-core").Page} page */
async function countDraftWrites(page) {
  await page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    window["__draftWrites"] = 0;
    IDBObjectStore.prototype.put = function (...args) {
      window["__draftWrites"] += 1;
      return put.apply(this, args);
    };
  });
  return () => page.evaluate(() => window["__draftWrites"]);
}
const STARTED = "2026-12-14T10:00:00.000Z";
const FINISHED = "2026-12-14T18:00:00.000Z";
/** How far below its card's top edge the card's status band starts, in whole pixels. @param {import("playwright-core").Locator} card */
const statusBandOffset = (card) =>
  card.evaluate((element) =>
    Math.round(element.querySelector('[data-testid="marathon-card-status"]').getBoundingClientRect().top - element.getBoundingClientRect().top),
  );
const flat = (value) => value.replace(/\s+/g, " ").trim();
const two = (n) => String(n).padStart(2, "0");
/** A time as the page shows it in this machine's time zone: "dd/MM/yyyy - HH:mm". @param {string} iso */
const shownDateTime = (iso) => {
  const at = new Date(iso);
  return `${two(at.getDate())}/${two(at.getMonth() + 1)}/${at.getFullYear()} - ${two(at.getHours())}:${two(at.getMinutes())}`;
};
// A material card is never drawn narrower than 16rem at the kiosk's width.
const CARD_LEAST_WIDTH = 256;
// A reason as the keys type it: the keyboard has "ç" but no accented vowels.
const LOST_REASON = "Peça extraviada na unidade";
const listFailure = { errors: [errorEntry("list down", "INTERNAL_SERVER_ERROR", "EXC-LIST")] };

/** A marathon on its way to Hospital Central: kits 301 to 303; the one before dispatched 301 and 302, not 303. */
const inTransportation = () =>
  marathonRecord({
    materials: [marathonEntry(301), marathonEntry(302), marathonEntry(303)],
    previousMarathon: marathonRecord({
      id: 39,
      location: UNITS[1],
      startedAt: "2026-12-01T10:00:00.000Z",
      finishedAt: "2026-12-02T10:00:00.000Z",
      // The day picked at the finish, as the back-end's DateTime gives it back.
      dispatchDate: "2026-12-03T00:00:00.000Z",
      materials: [
        marathonEntry(301, { isDispatched: true }),
        marathonEntry(302, { isDispatched: true }),
        marathonEntry(303, { isDispatched: false, nonDispatchedReason: "Quebrado" }),
      ],
    }),
  });

const inProgress = () => ({
  ...inTransportation(),
  startedAt: STARTED,
  surgeriesCount: 6,
  materials: [
    marathonEntry(301, { isReceived: true }),
    marathonEntry(302, { isReceived: true }),
    marathonEntry(303, { isReceived: false, nonReceivedReason: "Não chegou à unidade" }),
  ],
});

export default [
  {
    name: "choice screen and banner follow the polled marathon: none → in transportation → in progress → finished",
    async run(fixture) {
      const { page, state } = await openMarathonPage(fixture, "/surgery-marathon", { fakeClock: true });
      const banner = page.getByTestId("marathon-banner");
      const offers = (expected, bannerKey) =>
        eventually(
          async () =>
            JSON.stringify(await menuCardTitles(page)) === JSON.stringify(expected) &&
            (bannerKey ? (await banner.getAttribute("data-state")) === bannerKey : (await banner.count()) === 0),
          { message: `${expected.join(", ")} offered` },
        );
      await page.getByTestId("marathon-select-view").getByText("O que você quer fazer?").waitFor();
      await offers(["Ver Mutirão", "Iniciar Mutirão"], "marathon:header:noMarathonInitialized");
      await page.getByTestId("mini-dashboard").waitFor();

      state.current = inTransportation();
      await page.clock.runFor(POLL);
      await offers(["Ver Mutirão", "Iniciar Mutirão"], "marathon:header:marathonInTransportation");
      state.current = inProgress();
      await page.clock.runFor(POLL);
      await offers(["Ver Mutirão", "Finalizar Mutirão"], "marathon:header:marathonInProgress");
      state.current = { ...inProgress(), finishedAt: FINISHED };
      await page.clock.runFor(POLL);
      await offers(["Ver Mutirão"], undefined);

      // The home menu's entry opens the same choice.
      await page.goto("/home/marathon-select-view");
      await offers(["Ver Mutirão"], undefined);
      await page.getByTestId("menu-card").filter({ hasText: "Ver Mutirão" }).click();
      await waitForPath(page, "/surgery-marathon/details");
    },
  },
  {
    name: "details screen in each phase: start card alone, the previous marathon's dispatch on its own day west of UTC, received and lost, each card's band at its top, finish offered once started",
    async run(fixture) {
      const { page, state } = await openMarathonPage(fixture, "/surgery-marathon/details", { fakeClock: true, timezoneId: "America/Sao_Paulo" });
      await page.getByTestId("marathon-details").getByText("Faça o cadastro do primeiro mutirão").waitFor();
      assert.equal(await page.getByTestId("marathon-card").count(), 0);
      assert.deepEqual(await menuCardTitles(page), ["Iniciar Mutirão"]);

      state.current = inTransportation();
      await page.clock.runFor(POLL);
      const cards = page.getByTestId("marathon-card");
      await eventually(async () => (await cards.count()) === 2, { message: "both cards" });
      assert.deepEqual(await Promise.all([0, 1].map((i) => cards.nth(i).getAttribute("data-kind"))), ["previous", "inTransportation"]);
      // Each card's coloured band starts at its top border (4 px), the shorter card's too.
      assert.deepEqual(await Promise.all([0, 1].map((i) => statusBandOffset(cards.nth(i)))), [4, 4], "the status bands at the cards' tops");
      assert.equal(await text(cards.nth(1).getByTestId("marathon-card-status")), "Mutirão em Transporte");
      assert.equal(flat(await text(cards.nth(1).getByTestId("marathon-card-processed"))), "Materiais a receber: 3");
      assert.equal(flat(await text(cards.nth(0).getByTestId("marathon-card-processed"))), "Materiais enviados: 2");
      assert.equal(flat(await text(cards.nth(0).getByTestId("marathon-card-lost"))), "Materiais extraviados: 1");
      assert.equal(flat(await text(cards.nth(1).getByTestId("marathon-card-dispatch"))), "Data de envio: 03/12/2026 - 00:00");
      const grid = page.getByTestId("marathon-details").getByTestId("marathon-material-grid").last();
      assert.deepEqual(await cardNames(grid), ["kit catarata", "kit pterígio", "kit vitrectomia"]);
      assert.deepEqual(
        await grid.getByTestId("material-card").evaluateAll((els) => els.map((el) => el.getAttribute("data-greyed"))),
        [null, null, "true"],
        "what the previous marathon did not dispatch is greyed",
      );
      assert.equal(await text(page.getByTestId("marathon-details-action")), "Iniciar Mutirão");

      state.current = inProgress();
      await page.clock.runFor(POLL);
      await eventually(async () => (await cards.nth(1).getAttribute("data-kind")) === "inProgress", { message: "in progress" });
      assert.equal(flat(await text(cards.nth(1).getByTestId("marathon-card-processed"))), "Materiais recebidos: 2");
      assert.equal(flat(await text(cards.nth(1).getByTestId("marathon-card-lost"))), "Materiais extraviados: 1");
      assert.equal(flat(await text(cards.nth(1).getByTestId("marathon-card-surgeries"))), "Cirurgias: 6");
      assert.equal(await text(page.getByTestId("marathon-details-action")), "Finalizar Mutirão");
      await cards.nth(1).click();
      const dialog = topDialog(page);
      await dialog.getByTestId("marathon-card-dialog-lost").waitFor();
      assert.equal(await dialog.getByTestId("material-card").count(), 3);

      await closeDialog(dialog);
      state.current = { ...inProgress(), finishedAt: FINISHED };
      await page.clock.runFor(POLL);
      await eventually(async () => (await cards.nth(1).getAttribute("data-kind")) === "inTransportation", { message: "finished card" });
      assert.equal(await text(page.getByTestId("marathon-details-action")), "Finalizar Mutirão", "finish stays offered once started");
    },
  },
  {
    name: "details screen: every material's card names its type from the catalogue, loose materials too, in each language",
    async run(fixture) {
      const loose = {
        ...MARATHON_MATERIALS[3],
        id: 306,
        barcode: "AV-306",
        name: "Compressas",
        itemsCount: 0,
        materialType: { id: 8, name: "Material avulso", code: "LOOSE_MATERIAL" },
      };
      const current = {
        ...inProgress(),
        materials: [marathonEntry(301, { isReceived: true }), { ...marathonEntry(301, { isReceived: true }), materialId: 306, material: loose }],
      };
      for (const [lang, kit, looseMaterial] of [
        ["pt", "Kit", "Material Avulso"],
        ["es", "Kit", "Material Suelto"],
        ["en", "Kit", "Loose Material"],
      ]) {
        const { page } = await openMarathonPage(fixture, "/surgery-marathon/details", { current, lang });
        const grid = page.getByTestId("marathon-details").getByTestId("marathon-material-grid").last();
        await eventually(async () => (await grid.getByTestId("material-card").count()) === 2, { message: "both received materials" });
        assert.deepEqual(await texts(grid.getByTestId("material-card-legend")), [kit, looseMaterial], lang);
      }
    },
  },
  {
    name: "a start: codes read, one added by hand, one confirmed and one lost; exact StartSurgeryMarathon; the receipt prints them",
    async run(fixture) {
      const { backend } = fixture;
      const { page, state, pageErrors } = await openMarathonPage(fixture, "/surgery-marathon/start", { current: inTransportation() });
      await page.getByTestId("marathon-info").waitFor();
      assert.equal(flat(await text(page.getByTestId("marathon-info-action"))), "Você está iniciando o mutirão da unidade Hospital Central");
      await stepperNext(page);
      await waitForStep(page, 1);
      await page.getByTestId("qr-read-step").getByText("Leia o código").waitFor();
      const next = page.getByTestId("stepper-next");
      assert.equal(await barCount(page, "marathon-pending-bar"), 3);
      assert.equal(flat(await text(page.getByTestId("marathon-pending-bar"))), "Materiais a Receber 3");
      assert.equal(await next.isDisabled(), true, "nothing passes while materials are pending");

      await typeCode(page, "KIT-301");
      await page.getByText("Continue lendo os códigos").waitFor();
      await eventually(async () => (await barCount(page, "marathon-pending-bar")) === 2, { message: "301 no longer pending" });
      // The same code again opens the already-read dialog and adds nothing.
      await typeCode(page, "KIT-301");
      await topDialog(page).waitFor();
      await closeDialog(topDialog(page));
      assert.equal(await barCount(page, "marathon-processed-bar"), 1);

      await pickManually(page, ["Kit Avulso"]);
      assert.deepEqual(await cardNames(page.getByTestId("marathon-processed-grid")), ["kit catarata", "kit avulso"]);
      await settlePending(page, "Kit Pterígio");
      await settlePending(page, "Kit Vitrectomia", "curto");
      await eventually(async () => (await errorTexts(topDialog(page))).some((message) => message.includes("12")), { message: "the length message" });
      assert.equal(await page.locator('textarea[name="description"]').count(), 1, "a reason under 12 characters keeps the dialog open");
      await typeInField(page, page.locator('textarea[name="description"]'), LOST_REASON, { clear: true, close: true });
      await topDialog(page)
        .getByRole("button", { name: /^Confirmar/ })
        .click();
      await eventually(async () => (await page.getByTestId("marathon-pending-bar").count()) === 0, { message: "nothing pending" });
      assert.equal(await barCount(page, "marathon-processed-bar"), 4, "the lost one counts among the read ones");

      await stepperNext(page);
      await waitForStep(page, 2);
      assert.equal(await barCount(page, "marathon-conference-processed"), 3);
      assert.equal(await barCount(page, "marathon-conference-lost"), 1);
      assert.equal(await text(next), "Concluir");
      // The print step's fresh read of the marathon is held: printing waits for it, so the
      // receipt cannot go out without the date the start has just set.
      /** @type {(value?: unknown) => void} */
      let release = () => {};
      const held = new Promise((resolve) => (release = resolve));
      backend.seed("CurrentSurgeryMarathon", async () => {
        await held;
        return { data: { currentSurgeryMarathon: state.current } };
      });
      await next.click();
      await page.getByTestId("marathon-print-waiting").waitFor();
      assert.equal(await page.getByTestId("marathon-print-receipt").count(), 0, "no printing before the marathon is read again");
      release();
      await page.getByTestId("marathon-print-receipt").waitFor();
      assert.deepEqual(sentOnce(backend, "StartSurgeryMarathon"), {
        input: {
          locationId: 1,
          materials: [
            { materialId: 301, isReceived: true },
            { materialId: 304, isReceived: true },
            { materialId: 302, isReceived: true },
            { materialId: 303, isReceived: false, nonReceivedReason: LOST_REASON },
          ],
        },
        source: KIOSK_NAME,
      });

      // Every line whole: each card read with its unit, the lost one with its reason, and the start's
      // time the back-end gave as the receipt shows it; then the user's initials and name.
      const printed = await printReceipt(page);
      assert.deepEqual(textLines(printed), [
        "Materiais com entrada na unidade Hospital Central",
        ...["KIT CATARATA", "KIT AVULSO", "KIT PTERÍGIO"].flatMap((name) => [name, "HOSPITAL CENTRAL"]),
        "Material não recebido",
        "Kit Vitrectomia",
        LOST_REASON,
        "Assinaturas",
        `Data de Entrada: ${shownDateTime(state.current.startedAt)}`,
        "AS",
        "Ana Souza",
      ]);
      // Printing again returns to the print step and lands on the final step once more.
      await page.getByTestId("marathon-print-again").click();
      assert.equal(flat(await printReceipt(page)), flat(printed));
      assert.equal((await printedDocuments(page)).length, 2);
      await stepperNext(page);
      await waitForPath(page, "/home");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "a finish: target unit and date, materials read, one lost, one removed at the conference; exact FinishSurgeryMarathon",
    async run(fixture) {
      const { backend } = fixture;
      const { page, state } = await openMarathonPage(fixture, "/surgery-marathon/finish", { current: inProgress(), fixedTime: new Date(2026, 11, 15, 9, 0) });
      await page.getByTestId("marathon-fields").waitFor();
      const fields = flat(await text(page.getByTestId("marathon-fields")));
      for (const label of ["Data de Envio", "Destino"]) assert.ok(fields.includes(label), `the fields read "${label}": ${fields}`);
      assert.equal(await page.getByTestId("date-time-dispatchDate").inputValue(), "15/12/2026", "the date defaults to the day the wizard opened");
      await eventually(async () => (await text(page.getByTestId("select-value-location"))).toUpperCase() === "HOSPITAL CENTRAL", {
        message: "the marathon's unit by default",
      });
      await choose(page, "location", "Unidade Sul");
      await pickDay(page, "dispatchDate", 20);
      assert.equal(await page.getByTestId("date-time-dispatchDate").inputValue(), "20/12/2026");
      await stepperNext(page);
      await page.getByTestId("marathon-info").waitFor();
      assert.equal(flat(await text(page.getByTestId("marathon-info-action"))), "Você está finalizando o mutirão da unidade Hospital Central");
      // Back returns to the fields; next again shows the marathon, then the reading.
      await page.getByTestId("stepper-prev").click();
      await page.getByTestId("marathon-fields").waitFor();
      await stepperNext(page);
      await page.getByTestId("marathon-info").waitFor();
      await stepperNext(page);
      await waitForStep(page, 1);

      assert.equal(await barCount(page, "marathon-pending-bar"), 3);
      await readCodes(page, ["KIT-301", "KIT-302"]);
      await settlePending(page, "Kit Vitrectomia", "Ficou retido na unidade");
      await stepperNext(page);
      await waitForStep(page, 2);
      assert.equal(flat(await text(page.getByTestId("marathon-conference"))).includes("Confira os materiais separados para a unidade Unidade Sul"), true);
      await page
        .getByTestId("marathon-conference-processed-grid")
        .getByTestId("material-card")
        .filter({ hasText: "Kit Pterígio" })
        .getByTestId("material-card-delete")
        .click();
      await eventually(async () => (await barCount(page, "marathon-conference-processed")) === 1, { message: "one left to dispatch" });
      // A double press sends the finish once.
      await page.getByTestId("stepper-next").dblclick();
      await page.getByTestId("marathon-print-step").waitFor();
      assert.deepEqual(sentOnce(backend, "FinishSurgeryMarathon"), {
        input: {
          dispatchDate: "2026-12-20",
          targetLocationId: 3,
          materials: [
            { materialId: 301, isDispatched: true },
            { materialId: 303, isDispatched: false, nonDispatchedReason: "Ficou retido na unidade" },
          ],
        },
        source: KIOSK_NAME,
      });
      // The finish's receipt shows the marathon's start, as the page read it again after the finish.
      const printed = await printReceipt(page);
      assert.deepEqual(textLines(printed), [
        "Materiais com saída na unidade Hospital Central",
        "KIT CATARATA",
        "HOSPITAL CENTRAL",
        "Material não enviado",
        "Kit Vitrectomia",
        "Ficou retido na unidade",
        "Assinaturas",
        `Data de Envio: ${shownDateTime(STARTED)}`,
        "AS",
        "Ana Souza",
      ]);
    },
  },
  {
    name: "drafts: a start left half-way and a finish begun afterwards keep their own drafts, each resumed with its own materials",
    // Four page loads: the first start, the finish, its reload and the start again.
    timeoutMs: 120_000,
    async run(fixture) {
      const { page } = await openMarathonPage(fixture, "/surgery-marathon/start", { current: inTransportation() });
      await stepperNext(page);
      await waitForStep(page, 1);
      await readCodes(page, ["KIT-301"]);

      // The finish opens without offering the start's draft.
      await page.goto("/surgery-marathon/finish");
      await page.getByTestId("marathon-fields").waitFor();
      assert.equal(await page.getByText("Há dados do mutirão processados anteriormente", { exact: false }).count(), 0);
      await choose(page, "location", "Unidade Norte");
      await stepperNext(page);
      await stepperNext(page);
      await waitForStep(page, 1);
      await readCodes(page, ["KIT-304"]);

      await page.reload();
      await resumeDraft(page);
      await waitForStep(page, 1);
      await eventually(async () => JSON.stringify(await cardNames(page.getByTestId("marathon-processed-grid"))) === JSON.stringify(["kit avulso"]), {
        message: "the finish resumed with its own material",
      });

      await page.goto("/surgery-marathon/start");
      await resumeDraft(page);
      await waitForStep(page, 1);
      await eventually(async () => JSON.stringify(await cardNames(page.getByTestId("marathon-processed-grid"))) === JSON.stringify(["kit catarata"]), {
        message: "the start resumed with its own material",
      });
    },
  },
  {
    name: "first marathon: the unit is asked, nothing pending, only locationId sent; a failed start keeps the conference and its draft, the retry sends the same",
    async run(fixture) {
      const { backend } = fixture;
      const { page, state } = await openMarathonPage(fixture, "/surgery-marathon");
      await page.getByTestId("menu-card").filter({ hasText: "Iniciar Mutirão" }).click();
      await page.getByTestId("marathon-fields").waitFor();
      const next = page.getByTestId("stepper-next");
      await eventually(() => next.isDisabled(), { message: "no unit, no way on" });
      await choose(page, "location", "Unidade Norte");
      await stepperNext(page);
      await waitForStep(page, 1);
      assert.equal(await page.getByTestId("marathon-pending-bar").count(), 0);
      await stepperNext(page);
      await waitForStep(page, 2);
      await eventually(async () => (await storedDraft(page, "surgery-marathon", "marathon.start"))?.location?.value === 2, { message: "the draft" });

      state.failNext = true;
      await stepperNext(page);
      const failure = topDialog(page);
      await failure.getByText("Tente novamente e se o erro persistir contate o suporte.").waitFor();
      assert.equal(await text(failure.getByTestId("exception-id")), "EXC-MARATHON");
      assert.equal(await page.getByTestId("marathon-print-step").count(), 0, "a failure is no success");
      assert.equal(await page.getByTestId("marathon-conference").count(), 1);
      assert.ok(await storedDraft(page, "surgery-marathon", "marathon.start"), "the draft stays after a failure");

      await failure.getByRole("button", { name: "Tentar novamente" }).click();
      await page.getByTestId("marathon-print-step").waitFor();
      const sent = backend.requests("StartSurgeryMarathon").map((r) => r.variables);
      assert.deepEqual(sent, [
        { input: { locationId: 2 }, source: KIOSK_NAME },
        { input: { locationId: 2 }, source: KIOSK_NAME },
      ]);
      await eventually(async () => (await storedDraft(page, "surgery-marathon", "marathon.start")) === null, { message: "the draft removed after the start" });
      // The print step's refetch brings the started marathon: the banner follows.
      await eventually(async () => (await page.getByTestId("marathon-banner").getAttribute("data-state")) === "marathon:header:marathonInProgress", {
        message: "the banner in progress",
      });
      // Closing the wizard once sent offers no draft to keep and leaves none behind.
      await page.getByTestId("stepper-close-icon").click();
      await waitForPath(page, "/surgery-marathon");
      assert.equal(await page.getByText("Salvar para mais tarde").count(), 0);
      assert.equal(await storedDraft(page, "surgery-marathon", "marathon.start"), null);
    },
  },
  {
    name: "refusals while reading: an unknown code, a short lost reason, a material list that fails",
    async run(fixture) {
      const { page } = await openMarathonPage(fixture, "/surgery-marathon/start", {
        current: inTransportation(),
        seeds: { MaterialsWithPagination: listFailure },
      });
      await stepperNext(page);
      await waitForStep(page, 1);
      await typeCode(page, "KIT-999");
      await topDialog(page).getByText("QR Code inexistente").waitFor();
      await closeDialog(topDialog(page));
      await eventually(async () => (await page.getByRole("dialog").count()) === 0, { message: "the dialog closed" });
      assert.equal(await page.getByTestId("marathon-processed-bar").count(), 0);

      await settlePending(page, "Kit Catarata", "curto");
      await eventually(async () => (await errorTexts(topDialog(page))).some((message) => message.includes("12")), { message: "the length message" });
      await closeDialog(topDialog(page));
      assert.equal(await barCount(page, "marathon-pending-bar"), 3, "closing adds nothing");

      await page.getByTestId("marathon-add-manually").click();
      await page.getByTestId("marathon-picker-error").waitFor({ timeout: scaled(20_000) });
      assert.equal(await page.getByTestId("marathon-picker-empty").count(), 0, "a failed list is not an empty one");
      assert.equal(await page.getByTestId("stepper-next").isDisabled(), true);
      await page.getByTestId("stepper-prev").click();
      await page.getByTestId("marathon-add-manually").waitFor();
    },
  },
  {
    name: "a unit list that fails keeps the first marathon's input step closed",
    async run(fixture) {
      const { page } = await openMarathonPage(fixture, "/surgery-marathon/start", { seeds: { Locations: listFailure } });
      await page.getByText("Um erro ocorreu ao buscar os itens de seleção").waitFor({ timeout: scaled(20_000) });
      assert.equal(await page.getByTestId("stepper-next").isDisabled(), true);
    },
  },
  {
    name: 'the reading view keeps its own footer after the manual picker, whether it added or went back: back disabled, next "Próximo"',
    async run(fixture) {
      const { page } = await openMarathonPage(fixture, "/surgery-marathon/start", { current: inTransportation() });
      await stepperNext(page);
      await waitForStep(page, 1);
      await page.getByTestId("marathon-read-step").waitFor();
      const reading = (pending) => ({ prev: { caption: "Voltar", disabled: true }, next: { caption: "Próximo", disabled: pending } });
      await assertFooter(page, reading(true), "the reading view");

      await page.getByTestId("marathon-add-manually").click();
      await page.getByTestId("marathon-picker-row").first().waitFor();
      await assertFooter(page, { prev: { caption: "Voltar", disabled: false }, next: { caption: "Confirmar", disabled: true } }, "the picker");
      await page.getByTestId("marathon-picker-row").filter({ hasText: "Kit Avulso" }).click();
      await assertFooter(page, { prev: { caption: "Cancelar", disabled: false }, next: { caption: "Confirmar", disabled: false } }, "the picker with a choice");
      await page.getByTestId("stepper-next").click();
      await page.getByTestId("marathon-processed-grid").waitFor();
      await assertFooter(page, reading(true), "the reading view after a material added by hand");

      // The picker left with its back button adds nothing and hands the footer back too.
      await page.getByTestId("marathon-add-manually").click();
      await page.getByTestId("marathon-picker-row").first().waitFor();
      await page.getByTestId("stepper-prev").click();
      await page.getByTestId("marathon-read-step").waitFor();
      await assertFooter(page, reading(true), "the reading view after the picker's back");
      assert.equal(await barCount(page, "marathon-processed-bar"), 1);

      await readCodes(page, ["KIT-301", "KIT-302", "KIT-303"]);
      await assertFooter(page, reading(false), "the reading view with nothing pending");
      await page.getByTestId("stepper-next").click();
      await waitForStep(page, 2);
      assert.equal(await barCount(page, "marathon-conference-processed"), 4);
    },
  },
  {
    name: "at 1280x800 every step's footer of the start and the finish is inside the window and uncovered, the content scrolling above it",
    async run(fixture) {
      const { page } = await openMarathonPage(fixture, "/surgery-marathon/start", { current: inTransportation() });
      assert.deepEqual(page.viewportSize(), { width: 1280, height: 800 });
      const inReach = async (view) => {
        await page.getByTestId("stepper-footer").waitFor();
        assert.deepEqual(await unreachableFooterButtons(page), [], `the footer of ${view}`);
      };
      await page.getByTestId("marathon-info").waitFor();
      await inReach("the start's marathon");
      await stepperNext(page);
      await waitForStep(page, 1);
      await readCodes(page, ["KIT-301", "KIT-302", "KIT-303", "KIT-304", "KIT-305"]);
      await inReach("the reading view with five materials");
      const step = page.getByTestId("stepper-step");
      assert.ok(await step.evaluate((box) => box.scrollHeight > box.clientHeight), "the reading view is longer than its room, so it scrolls above the footer");
      await page.getByTestId("marathon-add-manually").click();
      await page.getByTestId("marathon-material-picker").waitFor();
      await inReach("the picker");
      await page.getByTestId("stepper-prev").click();
      await page.getByTestId("marathon-read-step").waitFor();
      await stepperNext(page);
      await waitForStep(page, 2);
      await inReach("the conference");
      await stepperNext(page);
      await page.getByTestId("marathon-print-receipt").waitFor();
      await inReach("the print step");

      await page.goto("/surgery-marathon/finish");
      await page.getByTestId("marathon-fields").waitFor();
      await inReach("the finish's fields");
      await stepperNext(page);
      await page.getByTestId("marathon-info").waitFor();
      await inReach("the finish's marathon");
    },
  },
  {
    name: "a start answered while the page's timers lag behind (a busy machine) opens the print step with its button, not a spinner for good",
    async run(fixture) {
      const { page, state } = await openMarathonPage(fixture, "/surgery-marathon/start", { current: inTransportation() });
      await page.getByTestId("marathon-info").waitFor();
      await stepperNext(page);
      await waitForStep(page, 1);
      await readCodes(page, ["KIT-301", "KIT-302", "KIT-303"]);
      await stepperNext(page);
      await waitForStep(page, 2);
      state.answerDelayMs = 1000;
      await stepperNext(page);
      await page.getByTestId("stepper-loading").waitFor();
      // The answer arrives while no timer of the page runs: the wizard moves on before the
      // conference hears that its start is no longer pending.
      const resume = await holdClock(page);
      await eventually(async () => Number(await page.getByTestId("stepper").getAttribute("data-step")) === 3, { message: "the wizard moved on" });
      await resume();
      await page.getByTestId("marathon-print-receipt").waitFor();
      assert.equal(await page.getByTestId("stepper-loading").count(), 0, "no spinner over the print step");
    },
  },
  {
    name: "at 1280x800 the reading view and the conference lay five materials in rows of four, every card at least as wide as a card may be, its name whole",
    async run(fixture) {
      const named = (id, name) => ({ ...marathonEntry(id), material: { ...MARATHON_MATERIALS.find((m) => m.id === id), name } });
      const current = {
        ...inTransportation(),
        materials: [marathonEntry(301), marathonEntry(302), marathonEntry(303), named(304, "Caixa Cirúrgica Geral"), named(305, "Kit Facoemulsificação")],
      };
      const { page } = await openMarathonPage(fixture, "/surgery-marathon/start", { current });
      const laidOut = async (testId, view) => {
        const grid = page.getByTestId(testId);
        await eventually(async () => (await grid.getByTestId("material-card").count()) === 5, { message: `five cards in ${view}` });
        const shape = await cardGridShape(grid, CARD_LEAST_WIDTH);
        assert.deepEqual(shape, { columns: 4, rows: 2, narrower: [] }, `${view} laid out as ${JSON.stringify(shape)}`);
        await assertTextWhole(grid.getByTestId("material-card-name"), `the names in ${view}`);
      };
      await page.getByTestId("marathon-info").waitFor();
      await stepperNext(page);
      await waitForStep(page, 1);
      await laidOut("marathon-pending-grid", "the pending materials");
      await readCodes(page, ["KIT-301", "KIT-302", "KIT-303", "KIT-304", "KIT-305"]);
      await laidOut("marathon-processed-grid", "the read materials");
      await stepperNext(page);
      await waitForStep(page, 2);
      await laidOut("marathon-conference-processed-grid", "the conference");
    },
  },
  {
    name: "beginning anew over a start's draft opens the first step with nothing of the draft; the new draft records its own step",
    async run(fixture) {
      const { page } = await openMarathonPage(fixture, "/surgery-marathon/start", { current: inTransportation() });
      await stepperNext(page);
      await waitForStep(page, 1);
      await readCodes(page, ["KIT-301", "KIT-302", "KIT-303"]);
      await stepperNext(page);
      await waitForStep(page, 2);
      await eventually(async () => (await storedDraft(page, "surgery-marathon", "marathon.start"))?.draftStep === 2, {
        message: "the draft at the conference",
      });

      await page.reload();
      await page.getByText("Há dados do mutirão processados anteriormente", { exact: false }).waitFor();
      await topDialog(page).getByRole("button", { name: "Refazer mutirão" }).click();
      await waitForStep(page, 0);
      await page.getByTestId("marathon-info").waitFor();
      await stepperNext(page);
      await waitForStep(page, 1);
      assert.equal(await barCount(page, "marathon-pending-bar"), 3, "every material of the marathon is pending again");
      assert.equal(await page.getByTestId("marathon-processed-bar").count(), 0);
      await readCodes(page, ["KIT-302"]);
      await eventually(async () => (await storedDraft(page, "surgery-marathon", "marathon.start"))?.materials?.length === 1, { message: "the new draft" });
      const draft = await storedDraft(page, "surgery-marathon", "marathon.start");
      assert.deepEqual([draft.draftStep, draft.materials.map((material) => material.id)], [1, [302]]);
    },
  },
  {
    name: "a start's draft: moving on to the conference stores step 2 at once; going back to step 1 leaves the stored step at 2 until the next save, which writes 1",
    async run(fixture) {
      const { page } = await openMarathonPage(fixture, "/surgery-marathon/start", { current: inTransportation() });
      const storedStep = async () => (await storedDraft(page, "surgery-marathon", "marathon.start"))?.draftStep;
      await stepperNext(page);
      await waitForStep(page, 1);
      await readCodes(page, ["KIT-301", "KIT-302", "KIT-303"]);
      await stepperNext(page);
      await waitForStep(page, 2);
      await eventually(async () => (await storedStep()) === 2, { message: "the step stored on the way forward" });

      // Right after a periodic save, the next one is 5 s away: going back in between writes nothing.
      const saves = await countDraftWrites(page);
      const before = await saves();
      await eventually(async () => (await saves()) > before, { message: "a periodic save" });
      await page.getByTestId("stepper-prev").click();
      await page.locator('[data-step="1"]').waitFor();
      const lowered = await eventually(async () => (await storedStep()) === 1, { timeoutMs: 300 }).then(
        () => true,
        () => false,
      );
      assert.equal(lowered, false, "going back does not lower the stored step");
      assert.equal(await storedStep(), 2);
      await eventually(async () => (await storedStep()) === 1, { message: "the next save writes step 1" });
    },
  },
];
