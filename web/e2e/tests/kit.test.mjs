// The interaction kit in a real browser: its test page (e2e/kit-page) mounts each fixture.
import { readFileSync } from "node:fs";
import { afterRenders, assert, eventually, waitForPath } from "../harness/expect.mjs";
import { field, openKeyboardTop } from "../harness/screen.mjs";
import { assertTouchArea, tapAt, tapTouchAreaEdge } from "../harness/placement.mjs";
import { keyboardKey, openKeyboardPanel, SHIFT, SPACE, tapKeys, typeInField, typeOnKeyboard } from "../harness/keyboardReach.mjs";
import { typeCode } from "../harness/devices.mjs";
import { testPageSite } from "../harness/testPages.mjs";

const kitSite = await testPageSite("kit-page");
const { at } = kitSite;

const catalogue = (namespace) => JSON.parse(readFileSync(new URL(`../../src/locales/pt/${namespace}.json`, import.meta.url), "utf8"));
const ERROR = catalogue("error");
const ACTION = catalogue("action");

const kit = (page, member) => page.evaluate((name) => window.__kit[name], member);
const formValues = async (page) => JSON.parse(await page.getByTestId("values").innerText());
const dialog = (page) => page.getByRole("dialog");

export default [
  {
    name: "list body follows the view mode: 3 then 2 card columns (one more on xl), then a table, then back to 3",
    async run({ launch }) {
      const { page } = await launch();
      const columnsAt = async (width) => {
        await page.setViewportSize({ width, height: 900 });
        return page.evaluate(() => {
          const card = document.querySelector('[data-testid="list-card"]');
          return card ? getComputedStyle(card.parentElement).gridTemplateColumns.split(" ").length : 0;
        });
      };
      await page.goto(at("/kit/list"));
      await page.getByTestId("list-card").first().waitFor();
      assert.deepEqual([await columnsAt(1000), await columnsAt(1400)], [3, 4]);
      const toggle = page.getByRole("button", { name: "Toggle view mode" });
      await toggle.click();
      assert.deepEqual([await columnsAt(1000), await columnsAt(1400)], [2, 3]);
      await toggle.click();
      await page.getByTestId("list-table").waitFor();
      assert.equal(await page.getByTestId("list-card").count(), 0);
      assert.equal(await page.getByTestId("list-table").getByRole("row").count(), 5);
      await toggle.click();
      assert.equal(await columnsAt(1000), 3);
    },
  },
  {
    name: "result dialog: texts, exception id, retry submits again, new ticket carries the error without request variables",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto(at("/kit/result"));
      // The error animation and the player's WebAssembly module come from the page's own origin.
      const served = (pattern) => page.waitForResponse((r) => pattern.test(r.url()) && r.url().startsWith(kitSite.url) && r.ok());
      const assets = Promise.all([served(/\/animations\/error\.lottie$/), served(/dotlottie-player-[^/]*\.wasm$/)]);
      await page.getByTestId("submit").click();
      await assets;
      const shown = dialog(page);
      await shown.getByText(ERROR.title).waitFor();
      await shown.getByText(ERROR.tryAgain).waitFor();
      assert.equal(await shown.getByTestId("exception-id").innerText(), "EXC-4242");
      assert.equal(await kit(page, "submits"), 1);

      await shown.getByRole("button", { name: ACTION.tryAgain }).click();
      await eventually(async () => (await kit(page, "submits")) === 2, { message: "the second submission" });
      await dialog(page).getByTestId("exception-id").waitFor();

      await dialog(page).getByRole("button", { name: ACTION.openNewTicket }).click();
      await waitForPath(page, "/support/new-ticket");
      const state = JSON.parse(await page.getByTestId("ticket-state").innerText());
      assert.deepEqual(state.error, { exceptionId: "EXC-4242", message: "Internal", code: "INTERNAL_SERVER_ERROR", data: {} });
      assert.ok(!JSON.stringify(state).includes("s3cret"));
    },
  },
  {
    name: "result dialog without ticket and without exception id: one retry button, no identifier line",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto(at("/kit/result?noTicket&exceptionId="));
      await page.getByTestId("submit").click();
      await dialog(page).getByText(ERROR.tryAgain).waitFor();
      assert.equal(await dialog(page).getByRole("button", { name: ACTION.openNewTicket }).count(), 0);
      assert.equal(await dialog(page).getByTestId("exception-id").count(), 0);
      await dialog(page).getByRole("button", { name: ACTION.tryAgain }).click();
      await eventually(async () => (await kit(page, "submits")) === 2, { message: "the retry" });
    },
  },
  {
    name: "full-screen dialog: default OK caption, confirm keeps it open, close button closes while open stays true, nested footer label ignored",
    async run({ launch }) {
      const { page } = await launch({ lang: "en" });
      await page.goto(at("/kit/dialog"));
      const shown = dialog(page);
      // A test id given to the dialog names its own box.
      assert.equal(await page.getByTestId("kit-dialog").getAttribute("role"), "dialog");
      await shown.getByRole("button", { name: "OK" }).click();
      assert.deepEqual(await kit(page, "submitted"), ["confirm"]);
      await shown.getByText("caption of the footer").waitFor();
      assert.equal(await shown.getByText("nested caption").count(), 0);
      await shown.getByRole("button", { name: catalogueIn("en", "action").leave }).click();
      await eventually(async () => (await dialog(page).count()) === 0, { message: "the dialog closed" });
    },
  },
  {
    name: "Escape, from a keyboard plugged in, runs no dialog's handler: the draft offer and a failure stay for a tap, a dialog without handlers closes",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto(at("/kit/draft"));
      await page.evaluate(() => window.__kit.writeDraft("creation", { name: "kept", code: "" }));
      await page.reload();
      const offer = dialog(page);
      await offer.getByText("Cadastro já iniciado!").waitFor();
      // The plugged-in keyboard's own Escape is what this test is about, not a key a person taps.
      await page.keyboard.press("Escape");
      await afterRenders(page);
      assert.equal(await offer.getByText("Cadastro já iniciado!").count(), 1, "the offer stays");
      assert.equal((await page.evaluate(() => window.__kit.readDraft("creation")))?.name, "kept", "the draft survives Escape");
      await offer.getByRole("button", { name: "Continuar Cadastro" }).click();
      await eventually(async () => (await field(page, "name").inputValue()) === "kept", { message: "the draft restored" });

      await page.goto(at("/kit/result"));
      await page.getByTestId("submit").click();
      await dialog(page).getByText(ERROR.tryAgain).waitFor();
      await page.keyboard.press("Escape");
      await afterRenders(page);
      assert.equal(await kit(page, "submits"), 1, "Escape sends nothing again");
      assert.equal(await dialog(page).getByText(ERROR.tryAgain).count(), 1, "the failure stays");

      await page.goto(at("/kit/dialog"));
      await page.getByTestId("kit-dialog").waitFor();
      await page.keyboard.press("Escape");
      await eventually(async () => (await dialog(page).count()) === 0, { message: "the dialog closed" });
      assert.deepEqual(await kit(page, "submitted"), []);
    },
  },
  {
    name: "field frame: label with required mark, schema message on an invalid submit; switched off, no message but no submit",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto(at("/kit/fields"));
      const label = page.locator("label", { hasText: "Observação:" });
      await label.waitFor();
      assert.equal(await label.getByTestId("required-mark").count(), 1);
      assert.equal(await page.locator("label", { hasText: "Nome:" }).getByTestId("required-mark").count(), 0);
      await page.getByTestId("submit").click();
      await page.getByText("Observação é obrigatório").waitFor();
      assert.equal(await field(page, "observation").getAttribute("aria-invalid"), "true");
      assert.equal(await kit(page, "submits"), 0);

      const quiet = (await launch()).page;
      await quiet.goto(at("/kit/fields?quiet"));
      await quiet.getByTestId("submit").click();
      await new Promise((r) => setTimeout(r, 300));
      assert.equal(await quiet.getByText("Observação é obrigatório").count(), 0);
      assert.equal(await kit(quiet, "submits"), 0);
    },
  },
  {
    name: "a submit that throws closes the keyboard, keeps the typed value and escapes nowhere",
    async run({ launch }) {
      const { page, pageErrors } = await launch();
      await page.goto(at("/kit/throwing"));
      const panel = page.getByTestId("keyboard-panel");
      await typeInField(page, field(page, "name"), "Kit 9");
      await tapKeys(page, ["Enter"]);
      await eventually(async () => (await kit(page, "submits")) === 1, { message: "the submission" });
      await eventually(async () => (await panel.getAttribute("data-open")) === "false", { message: "the keyboard closed" });
      assert.equal(await field(page, "name").inputValue(), "Kit 9");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "on-screen keyboard opens on focus, types into the field, clears, and Enter submits",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto(at("/kit/fields"));
      // The birth-date field has its own keyboard beside the form's: the one open is the one that counts.
      const panel = openKeyboardPanel(page);
      await field(page, "observation").waitFor();
      assert.equal(await panel.count(), 0, "no keyboard open before a tap");
      await tapAt(page, field(page, "observation"));
      await panel.waitFor();
      assert.ok(await page.evaluate(() => document.getElementById("root").classList.contains("pb-72")));
      await tapKeys(page, ["x", "y", "Limpar", "o", SHIFT, "K", SPACE, "123", "1"]);
      assert.equal(await field(page, "observation").inputValue(), "oK 1");
      assert.equal(await field(page, "observation").evaluate((el) => getComputedStyle(el).textTransform), "uppercase");
      await tapKeys(page, ["Enter"]);
      await eventually(async () => (await kit(page, "submits")) === 1, { message: "the submission" });
      assert.equal((await kit(page, "submitted"))[0].observation, "oK 1");
      await panel.waitFor({ state: "detached" });
    },
  },
  {
    name: "on-screen keyboard: what the code scanner types into a field before and while the keyboard loads is kept, and its keys go on from it",
    async run({ launch }) {
      const { page } = await launch();
      // The keyboard's code loads on the first focus; here it waits until the test lets it through.
      /** @type {(value?: unknown) => void} */
      let letThrough = () => {};
      const held = new Promise((resolve) => (letThrough = resolve));
      await page.route(/\/assets\/OnScreenKeyboard-[^/]+\.js$/, async (route) => {
        await held;
        await route.continue();
      });
      await page.goto(at("/kit/reason"));
      const reason = page.locator('textarea[name="reason"]');
      const keys = page.getByTestId("keyboard-panel").locator(".hg-button");
      await tapAt(page, reason);
      // The scanner is a keyboard: it types into the field a person has tapped, keys drawn or not.
      await typeCode(page, "KIT-301", { enter: false });
      assert.equal(await keys.count(), 0, "typed before the keyboard's keys are there");
      letThrough();
      await typeCode(page, " CX-12", { enter: false });
      await keys.first().waitFor();
      assert.equal(await reason.inputValue(), "KIT-301 CX-12");
      assert.equal((await formValues(page)).reason, "KIT-301 CX-12");
      await typeOnKeyboard(page, " pinça");
      assert.equal(await reason.inputValue(), "KIT-301 CX-12 pinça");
      assert.equal((await formValues(page)).reason, "KIT-301 CX-12 pinça");
    },
  },
  {
    name: "on-screen keyboard: the focused lowest field of a long form stays visible above the open keyboard",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto(at("/kit/long"));
      const lowest = page.locator('input[name="field14"]');
      await lowest.click();
      const panelTop = await openKeyboardTop(page);
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("root")).paddingBottom), "288px");
      await eventually(
        async () => {
          const field = await lowest.boundingBox();
          return field.y >= 0 && field.y + field.height <= panelTop;
        },
        { message: `the lowest field above the keyboard's top ${panelTop}: ${JSON.stringify(await lowest.boundingBox())}` },
      );
      const hit = await page.evaluate(() => {
        const box = document.querySelector('input[name="field14"]').getBoundingClientRect();
        return document.elementFromPoint(box.x + 5, box.y + box.height / 2)?.getAttribute("name");
      });
      assert.equal(hit, "field14", "nothing covers the field");
    },
  },
  {
    name: "a multiple select of five choices shows two labels, then a count beyond three",
    async run({ launch }) {
      const { page } = await launch({ lang: "en" });
      await page.goto(at("/kit/fields"));
      await page.getByTestId("select-trigger-colours").click();
      const option = (label) => page.getByRole("option", { name: label, exact: true });
      await option("Azul").click();
      await option("Vermelho").click();
      assert.equal(await page.getByTestId("select-value-colours").innerText(), "VERMELHO, AZUL");
      await option("Verde").click();
      await option("Roxo").click();
      assert.equal(await page.getByTestId("select-value-colours").innerText(), "4 SELECIONADOS");
      const values = await formValues(page);
      assert.deepEqual(values.colours.map((o) => o.value).sort(), [1, 2, 3, 5]);
    },
  },
  {
    name: "masked phone and birth-date field, typed on their digits pad",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto(at("/kit/fields"));
      const phone = page.locator("#masked\\.phone");
      // Tapping another field leaves the one typed into.
      const leave = () => tapAt(page, field(page, "name"));
      await typeInField(page, phone, "119");
      assert.equal(await keyboardKey(page, "q").count(), 0, "the digits pad, not the letters");
      await leave();
      await page.getByText("Formato inválido").waitFor();
      await typeInField(page, phone, "11987654321", { clear: true });
      await leave();
      assert.equal((await formValues(page)).phone, "(11) 98765-4321");
      assert.equal(await page.getByText("Formato inválido").count(), 0);

      await typeInField(page, phone, "21", { clear: true });
      await eventually(async () => (await formValues(page)).phone === "(21", {
        message: `the masked keyboard text (${JSON.stringify(await formValues(page))} ${await phone.inputValue()})`,
      });

      const birth = field(page, "birthDate");
      // Props the field does not use reach its input.
      assert.equal(await birth.getAttribute("data-testid"), "birth-date-input");
      await typeInField(page, birth, "2503199");
      assert.equal((await formValues(page)).birthDate, "");
      await typeOnKeyboard(page, "0");
      await eventually(async () => (await formValues(page)).birthDate === "1990-03-25", { message: `the birth date (${await birth.inputValue()})` });
      await leave();
      assert.equal(await birth.inputValue(), "25/03/1990");
      await typeInField(page, birth, "31021990", { clear: true });
      await leave();
      assert.equal((await formValues(page)).birthDate, "");
      assert.equal(await birth.inputValue(), "");
    },
  },
  {
    name: "calendar at 1280x800: days, arrows and the month and year choosers are a finger's size; a birth date in 1990 is taken in four taps",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto(at("/kit/fields"));
      await page.getByRole("button", { name: "Selecione a Data de Nascimento" }).click();
      const calendar = dialog(page);
      const days = calendar.locator(".react-datepicker__day");
      await days.first().waitFor();
      await assertTouchArea(days, "the days");
      await assertTouchArea(calendar.getByRole("button", { name: /^(Anterior|Próximo)$/ }), "the month's arrows");
      await assertTouchArea(calendar.getByTestId("calendar-month").or(calendar.getByTestId("calendar-year")), "the month and year choosers");

      await calendar.getByTestId("calendar-year").click();
      const years = calendar.getByTestId("calendar-years").getByRole("option");
      // From 1900, the first year a birth date may hold, to this year, the latest.
      assert.deepEqual([await years.first().innerText(), await years.last().innerText()], ["1900", String(new Date().getFullYear())]);
      await tapTouchAreaEdge(page, years.filter({ hasText: /^1990$/ }), "the year 1990");
      await tapTouchAreaEdge(page, calendar.getByTestId("calendar-month"), "the month chooser");
      await tapTouchAreaEdge(page, calendar.getByTestId("calendar-months").getByRole("option", { name: "março" }), "March");
      await tapTouchAreaEdge(page, calendar.locator(".react-datepicker__day--025:not(.react-datepicker__day--outside-month)"), "the 25th");
      await calendar.getByRole("button", { name: "Confirmar" }).click();
      await eventually(async () => (await formValues(page)).birthDate === "1990-03-25", { message: "the birth date taken" });
      assert.equal(await field(page, "birthDate").inputValue(), "25/03/1990");
    },
  },
  {
    name: "date-time field confirmed unchanged keeps the stored day and time",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto(at("/kit/fields"));
      const input = page.getByTestId("date-time-startDate");
      assert.equal(await input.inputValue(), "10/05/2024");
      await input.click();
      const shown = dialog(page);
      assert.equal(await shown.getByTestId("time-picker-hours").innerText(), "14");
      assert.equal(await shown.getByTestId("time-picker-minutes").innerText(), "35");
      await shown.getByRole("button", { name: "Salvar" }).click();
      await eventually(async () => (await dialog(page).count()) === 0, { message: "the dialog closed" });
      const values = await formValues(page);
      assert.equal(values.startDate, "2024-05-10");
      assert.equal(values.startTime, "14:35");
    },
  },
  {
    name: "draft: saved at the first change and every 5 s, offered after a reload, restored, deleted on success; a discard starts anew",
    async run({ launch }) {
      const { page } = await launch();
      await page.clock.install();
      await page.goto(at("/kit/draft"));
      const name = field(page, "name");
      await typeInField(page, name, "k");
      await eventually(async () => (await page.evaluate(() => window.__kit.readDraft("creation")))?.name === "k", { message: "the first save" });
      await typeOnKeyboard(page, "it");
      await page.clock.runFor(5000);
      await eventually(async () => (await page.evaluate(() => window.__kit.readDraft("creation")))?.name === "kit", { message: "the periodic save" });
      // A step change keeps the values the form holds, never an older stored record's.
      await page.evaluate(() => window.__kit.writeDraft("creation", { name: "older", code: "" }));
      await page.getByTestId("draft-step-two").click();
      await eventually(async () => (await page.evaluate(() => window.__kit.readDraft("creation")))?.draftStep === 2, { message: "the step stored" });
      assert.equal((await page.evaluate(() => window.__kit.readDraft("creation"))).name, "kit");

      await page.reload();
      const offer = dialog(page);
      await offer.getByText("Cadastro já iniciado!").waitFor();
      await offer.getByRole("button", { name: "Continuar Cadastro" }).click();
      await eventually(async () => (await field(page, "name").inputValue()) === "kit", { message: "the restored value" });
      await page.getByTestId("submit").click();
      await eventually(async () => (await page.evaluate(() => window.__kit.readDraft("creation"))) === null, { message: "the draft deleted" });

      await page.evaluate(() => window.__kit.writeDraft("creation", { name: "old", code: "" }));
      await page.reload();
      await dialog(page).getByRole("button", { name: ACTION.beginNew.creation }).click();
      await eventually(async () => (await page.evaluate(() => window.__kit.readDraft("creation"))) === null, { message: "the draft discarded" });
      assert.equal(await field(page, "name").inputValue(), "");
    },
  },
];

function catalogueIn(language, namespace) {
  return JSON.parse(readFileSync(new URL(`../../src/locales/${language}/${namespace}.json`, import.meta.url), "utf8"));
}
