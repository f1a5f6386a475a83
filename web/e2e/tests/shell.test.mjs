// The application shell in a real browser. Pieces that no product screen mounts yet (the
// wizard, a list, a throwing screen) are mounted by the shell test page (e2e/shell-page): the
// real app with a few extra routes.
import { mkdirSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { assert, eventually, waitForPath } from "../harness/expect.mjs";
import { chooseOrder, closeDialog, errorTexts, field, openDeviceSettings, searchList, text, texts } from "../harness/screen.mjs";
import { KIOSK_NAME, selfUserSeed, signedInUser } from "../harness/fixture.mjs";
import {
  assertAboveKeyboard,
  closeKeyboard,
  openKeyboardPanel,
  SHIFT,
  SPACE,
  tapKeys,
  typeInField,
  typeOnKeyboard,
  UNSHIFT,
  whatIsAtKey,
} from "../harness/keyboardReach.mjs";
import { assertInWindow, assertPageFitsWindow, assertTouchArea, coveredShareOfTop, tapAt } from "../harness/placement.mjs";
import { shellPageAt as at } from "../harness/shellSite.mjs";
import { stepper } from "../harness/stepper.mjs";

const SHOTS = fileURLToPath(new URL("../../test-results/", import.meta.url));
mkdirSync(SHOTS, { recursive: true });
const SECRET_HASH = "2bb80d537b1da3e38bd30361aa855686bde0eacd7162fef6a25fe97bf527a25b"; // "secret"

const storedCopy = async (page) => JSON.parse((await page.evaluate(() => localStorage.getItem("totem_config"))) ?? "{}");

/** The name and the two addresses the device settings form holds. */
const settingsFields = (form) => Promise.all(["name", "serverAddress", "printServerAddress"].map((name) => field(form, name).inputValue()));

/** Taps a device settings field, types the text anew on the keyboard and leaves the field. */
async function typeSetting(page, form, name, typed) {
  await tapAt(page, field(form, name));
  await openKeyboardPanel(page).waitFor();
  await tapKeys(page, ["Limpar"]);
  await typeOnKeyboard(page, typed);
  await closeKeyboard(page);
  await field(form, name).blur();
}

function withModules(...paths) {
  const user = signedInUser();
  user.user.currentProfile.name = "Centro de Materiais";
  user.user.currentProfile.modules = paths.map((path) => ({ name: path, path }));
  return user;
}

async function footerState(page) {
  const prev = page.getByTestId("stepper-prev");
  const next = page.getByTestId("stepper-next");
  return {
    prev: await text(prev),
    next: await text(next),
    prevDisabled: await prev.isDisabled(),
    nextDisabled: await next.isDisabled(),
    backIconDisabled: await page.getByTestId("stepper-back-icon").isDisabled(),
  };
}

const LOCATIONS = {
  data: {
    locations: [
      { id: 5, name: "Sala 5" },
      { id: 3, name: "Sala 3" },
    ],
  },
};

const PROFILES = {
  data: {
    userProfiles: [
      { id: 2, name: "CME", code: "CME" },
      { id: 1, name: "Administrador", code: "ADMIN" },
    ],
  },
};

/** Opens the device settings on the login page, with the file naming this back-end and a print server. */
async function settingsOnLogin(launch, backend) {
  backend.seed("UserProfiles", PROFILES);
  const { page } = await launch({ fileConfig: { serverAddress: backend.url, name: KIOSK_NAME, printServerAddress: "http://print.local" } });
  await page.goto("/login");
  await openDeviceSettings(page);
  return { page, form: page.getByTestId("device-settings-form") };
}

export default [
  {
    name: "wizard: labels, actions and disabled states across steps",
    async run({ launch }) {
      const { page, pageErrors } = await launch({ authUser: signedInUser() });
      await page.goto(at("/__shell/wizard"));
      await page.getByTestId("screen-first").waitFor();
      assert.equal(await page.getByTestId("step-marker").count(), 3);
      // First display: the previous controls are enabled (and do nothing without a step action).
      assert.deepEqual(await footerState(page), { prev: "Voltar", next: "Próximo", prevDisabled: false, nextDisabled: false, backIconDisabled: false });
      await page.getByTestId("stepper-next").click();
      await page.getByTestId("screen-configuring").waitFor();
      // What the step set on mount wins over the step change's reset.
      assert.deepEqual(await footerState(page), { prev: "Sair", next: "Confirmar", prevDisabled: false, nextDisabled: true, backIconDisabled: false });
      await page.getByTestId("toggle-loading").click();
      await page.getByTestId("stepper-loading").waitFor();
      assert.equal(await page.getByTestId("stepper-step").isVisible(), false, "the step hides behind the spinner");
      assert.deepEqual(await footerState(page), { prev: "Sair", next: "Confirmar", prevDisabled: true, nextDisabled: true, backIconDisabled: true });
      await page.getByTestId("stepper-loading").evaluate(() => null);
      await page.evaluate(() => /** @type {HTMLElement} */ (document.querySelector('[data-testid="toggle-loading"]')).click());
      await eventually(async () => !(await page.getByTestId("stepper-next").isDisabled()), { message: "loading over enables next" });
      assert.equal(await page.getByTestId("stepper-prev").isDisabled(), false);
      // The step's own previous action (back to step 0): now the previous controls are disabled.
      await page.getByTestId("stepper-prev").click();
      await page.getByTestId("screen-first").waitFor();
      assert.deepEqual(await footerState(page), { prev: "Voltar", next: "Próximo", prevDisabled: true, nextDisabled: false, backIconDisabled: true });
      await page.getByTestId("stepper-next").click();
      await page.getByTestId("enable-next").click();
      await page.getByTestId("stepper-next").click();
      await page.getByTestId("screen-final").waitFor();
      await stepper.expectColor(page, "green");
      assert.equal(await page.getByTestId("step-marker").last().getAttribute("data-state"), "complete");
      await page.getByTestId("stepper-prev").click();
      await page.getByTestId("screen-configuring").waitFor();
      await stepper.expectColor(page, "");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "wizard: only the step that stays for its whole delay mounts (two moves 100 ms apart, a jump from the flow's mount)",
    async run({ launch }) {
      const { page, pageErrors } = await launch({ authUser: signedInUser() });
      await page.clock.install();
      const mounts = () => page.evaluate(() => window.__stepMounts ?? []);

      await page.goto(at("/__shell/wizard-race"));
      await page.getByTestId("screen-double").click();
      await page.clock.runFor(100);
      await page.clock.runFor(200);
      await page.getByTestId("screen-plain").waitFor();
      assert.deepEqual(await mounts(), ["double", "plain"], "the step passed through never mounts");
      assert.equal(await page.getByTestId("custom-footer").count(), 0, "no footer of the step passed through");
      await page.getByTestId("stepper-next").waitFor();

      await page.goto(at("/__shell/wizard-race?jump=3"));
      await page.clock.runFor(200);
      await page.getByTestId("screen-last").waitFor();
      assert.deepEqual(await mounts(), ["last"], "the first step never mounts under the jump");
      assert.equal(await page.getByTestId("stepper").getAttribute("data-step"), "3");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "wizard: the leave dialog keeps the step and shared data when dismissed and goes home when confirmed",
    async run({ launch }) {
      const { page } = await launch({ authUser: signedInUser() });
      await page.goto(at("/__shell/wizard"));
      await page.getByTestId("bump-shared").click();
      await page.getByTestId("bump-shared").click();
      await page.getByTestId("stepper-close-icon").click();
      const dialog = page.getByRole("dialog");
      await dialog.getByText("Deseja realmente sair?").waitFor();
      await dialog.getByText("Ao confirmar, você será redirecionado").waitFor();
      assert.equal(await page.getByTestId("stepper-footer").count(), 0, "the wizard body is not rendered under the dialog");
      await dialog.getByRole("button", { name: "Close" }).click();
      await page.getByTestId("screen-first").waitFor();
      assert.equal(await text(page.getByTestId("shared-data")), "2");
      await page.getByTestId("stepper-close-icon").click();
      await page.getByRole("dialog").getByRole("button", { name: "Sair" }).click();
      await waitForPath(page, "/home");
    },
  },
  {
    name: "list: the filter dialog's search bar opens its keyboard over the dialog and the list's own keyboard closes; the choices follow the keys tapped",
    async run({ launch, backend }) {
      backend.seed("EquipmentsWithPagination", { data: { equipmentsWithPagination: { total: 1, list: [{ id: 1, name: "Autoclave 1" }] } } });
      backend.seed("Locations", LOCATIONS);
      const { page } = await launch({ authUser: signedInUser() });
      await page.goto(at("/__shell/list"));
      await tapAt(page, page.getByPlaceholder("Pesquisar"));
      await openKeyboardPanel(page).waitFor();
      await tapAt(page, page.getByTestId("filter-button"));
      await tapAt(page, page.getByTestId("filter-option-locationId"));
      await page.getByTestId("choice-row").nth(1).waitFor();
      await tapAt(page, page.getByRole("dialog").getByPlaceholder("Pesquisar"));
      await typeOnKeyboard(page, "sala 3");
      await eventually(async () => (await texts(page.getByTestId("choice-row"))).join() === "Sala 3", { message: "the choices searched" });
      assert.equal(await openKeyboardPanel(page).count(), 1, "one keyboard open");
      assert.ok((await whatIsAtKey(page, "Fechar")).onKeyboard, "the keyboard is drawn over the dialog");
      assert.equal(await page.locator("#search-input").inputValue(), "", "nothing typed into the list's own search");
    },
  },
  {
    name: "list: paging, search and filters reach the back-end with the exact variables",
    async run({ launch, backend }) {
      backend.seed("EquipmentsWithPagination", ({ variables }) => ({
        data: { equipmentsWithPagination: { total: 30, list: [{ id: variables.skip + 1, name: `Autoclave ${variables.skip + 1}` }] } },
      }));
      backend.seed("Locations", LOCATIONS);
      const { page } = await launch({ authUser: signedInUser() });
      await page.goto(at("/__shell/list"));
      const last = () => backend.requests("EquipmentsWithPagination").at(-1)?.variables;
      await eventually(() => last()?.orderBy, { message: "the first page with its order" });
      assert.deepEqual(last(), { where: {}, orderBy: { createdAt: "desc" }, skip: 0, take: 12, source: KIOSK_NAME });
      await eventually(async () => (await text(page.getByTestId("paginator-total"))).includes("30"), { message: "the total" });
      await page.getByTestId("paginator-page").filter({ hasText: "3" }).click();
      await eventually(() => last().skip === 24, { message: "page 3" });
      assert.deepEqual(last(), { where: {}, orderBy: { createdAt: "desc" }, skip: 24, take: 12, source: KIOSK_NAME });
      await searchList(page, "  serra ");
      await eventually(() => last().where.name?.contains === "serra", { message: "the search" });
      assert.deepEqual(last(), { where: { name: { contains: "serra" } }, orderBy: { createdAt: "desc" }, skip: 0, take: 12, source: KIOSK_NAME });
      await page.getByTestId("filter-button").click();
      await page.getByTestId("filter-option-locationId").click();
      await page.getByTestId("choice-row").filter({ hasText: "Sala 3" }).click();
      await page.getByTestId("choice-row").filter({ hasText: "Sala 5" }).click();
      await page.getByTestId("filter-option-save").click();
      await page.getByTestId("filter-apply").click();
      await eventually(() => last().where.locationId, { message: "the location filter" });
      assert.deepEqual(last(), {
        where: { locationId: { in: [3, 5] }, name: { contains: "serra" } },
        orderBy: { createdAt: "desc" },
        skip: 0,
        take: 12,
        source: KIOSK_NAME,
      });
      // The close icon of one option's list returns to the main view; the order choice applies at once.
      await page.getByTestId("filter-button").click();
      await page.getByTestId("filter-option-locationId").click();
      await page.getByRole("dialog").getByRole("button", { name: "Close" }).click();
      await page.getByTestId("filter-option-locationId").waitFor();
      await chooseOrder(page, "De A a Z");
      await eventually(() => last().orderBy.name === "asc", { message: "the order by name" });
      await page.getByRole("dialog").getByRole("button", { name: "Close" }).click();
      await page.getByRole("dialog").waitFor({ state: "detached" });
      await page.getByTestId("filter-button").click();
      await page.getByTestId("filter-option-locationId").waitFor();
      await page.getByTestId("filter-apply").click();
      await page.getByTestId("paginator-size").selectOption("48");
      await eventually(() => last().take === 48, { message: "48 a page" });
      assert.equal(last().skip, 0);
      assert.deepEqual(backend.invalidRequests(), []);
    },
  },
  {
    name: "login area: footer with kiosk name and version on /login only; screenshot",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto("/login");
      await eventually(async () => (await text(page.getByTestId("kiosk-footer-name"))) === KIOSK_NAME, { message: "the kiosk name" });
      await eventually(async () => (await text(page.getByTestId("kiosk-footer-version"))) === "Versão: 3.0.32", { message: "the version" });
      await page.screenshot({ path: `${SHOTS}login-area.png` });
      await page.goto("/login/no-such-screen");
      await page.getByTestId("not-found-page").waitFor();
      assert.equal(await page.getByTestId("kiosk-footer").count(), 0);
    },
  },
  {
    name: "login area at 1280x800: the kiosk footer lies inside the window, and nothing scrolls",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto("/login");
      await page.getByTestId("kiosk-footer-name").getByText(KIOSK_NAME).waitFor();
      await assertInWindow(page, page.getByTestId("kiosk-footer"));
      const { scrollHeight, innerHeight } = await page.evaluate(() => ({ scrollHeight: document.documentElement.scrollHeight, innerHeight }));
      assert.ok(scrollHeight <= innerHeight, `the login page is ${scrollHeight} px tall in a window of ${innerHeight}`);
    },
  },
  {
    name: "device settings at 1280x800: a tapped field opens a keyboard drawn over the dialog, and its keys type into that field, which stands above the keyboard with Salvar",
    async run({ launch, backend }) {
      const { page, form } = await settingsOnLogin(launch, backend);
      for (const { name, keys, typed } of [
        { name: "serverAddress", keys: ["Limpar", "h", "t", "t", "p", "123", ":", "/", "/", "ABC", "a", "b", "c"], typed: "http://abc" },
        { name: "name", keys: ["Limpar", SHIFT, "T", UNSHIFT, "o", "t", "e", "m", SPACE, "123", "7"], typed: "Totem 7" },
      ]) {
        await tapAt(page, field(form, name));
        await openKeyboardPanel(page).waitFor();
        const atQ = await whatIsAtKey(page, "q");
        assert.ok(atQ.onKeyboard, `over the "q" key of ${name}'s keyboard lies ${atQ.hit}`);
        await tapKeys(page, keys);
        await eventually(async () => (await field(form, name).inputValue()) === typed, {
          message: `${name} typed on the keyboard (${await field(form, name).inputValue()})`,
        });
        await assertAboveKeyboard(page, field(form, name));
        await assertAboveKeyboard(page, page.getByTestId("device-settings").getByRole("button", { name: "Salvar" }));
        await closeKeyboard(page);
      }
      assert.equal(await field(page, "username").inputValue(), "", "nothing reached the login form behind the dialog");
    },
  },
  {
    name: 'device settings: after the keyboard\'s "Fechar", a tap on the same field opens its keyboard again, and its keys type there',
    async run({ launch, backend }) {
      const { page, form } = await settingsOnLogin(launch, backend);
      const name = field(form, "name");
      await tapAt(page, name);
      await closeKeyboard(page);
      await tapAt(page, name);
      await tapKeys(page, ["Limpar", "k", "123", "7"]);
      await eventually(async () => (await name.inputValue()) === "k7", { message: `typed after reopening (${await name.inputValue()})` });
    },
  },
  {
    name: "device settings at 1280x800: the cog above the title is drawn whole, under nothing and inside the dialog's body",
    async run({ launch, backend }) {
      const { page } = await settingsOnLogin(launch, backend);
      const cog = page.getByTestId("device-settings").getByTestId("title-block-icon");
      await assertInWindow(page, cog);
      const [icon, body] = await Promise.all([cog.boundingBox(), page.getByTestId("device-settings").locator(".chakra-dialog__body").boundingBox()]);
      assert.ok(icon && body && icon.y >= body.y, `the cog ${JSON.stringify(icon)} starts inside the body ${JSON.stringify(body)}`);
      assert.equal(await coveredShareOfTop(cog), 0, "nothing is drawn over the cog's top edge");
      assert.equal(await openKeyboardPanel(page).count(), 0, "opening waits for a tap before showing the keyboard");
    },
  },
  {
    name: "device settings: a malformed address is refused; a server and profile are saved (profile by code)",
    async run({ launch, backend }) {
      const { page, form } = await settingsOnLogin(launch, backend);
      assert.equal(await field(form, "name").inputValue(), KIOSK_NAME);
      await eventually(() => backend.requests("UserProfiles").length > 0, { message: "the profile list" });
      assert.deepEqual(backend.requests("UserProfiles")[0].variables, { where: { modules: { some: {} } }, orderBy: { name: "asc" }, source: KIOSK_NAME });
      const chooseCme = async () => {
        await page.getByTestId("select-trigger-profile").click();
        await page.getByRole("option", { name: "CME" }).click();
        await eventually(async () => (await text(page.getByTestId("select-value-profile"))) === "CME", { message: "CME chosen" });
      };
      await chooseCme();
      await typeSetting(page, form, "serverAddress", "ftp://elsewhere");
      await page.getByRole("button", { name: "Salvar" }).click();
      await form.getByText("Formato inválido").waitFor();
      assert.equal((await storedCopy(page)).serverAddress, backend.url, "nothing stored");
      // Leaving the server field empties the choice and asks the new address for the list.
      await typeSetting(page, form, "serverAddress", `${backend.url}/`);
      await eventually(() => backend.requests("UserProfiles").length >= 2, { message: "the list asked anew" });
      await eventually(async () => (await text(page.getByTestId("select-value-profile"))) !== "CME", { message: "the choice emptied" });
      await chooseCme();
      await page.getByRole("button", { name: "Salvar" }).click();
      await page.getByText("Configurações Salvas").waitFor();
      const stored = await storedCopy(page);
      assert.equal(stored.serverAddress, `${backend.url}/`);
      assert.equal(stored.profile, "CME");
      assert.equal(stored.printServerAddress, "http://print.local");
    },
  },
  {
    name: "device settings: reset copies the file over the stored copy",
    async run({ launch, backend }) {
      backend.seed("UserProfiles", PROFILES);
      const file = { serverAddress: backend.url, name: "FILE-NAME", printServerAddress: "http://print.local", profile: "ADMIN" };
      const { page } = await launch({ fileConfig: file, localConfig: { serverAddress: backend.url, name: "LOCAL-NAME", profile: "CME" } });
      await page.goto("/login");
      await openDeviceSettings(page);
      const form = page.getByTestId("device-settings-form");
      assert.equal(await field(form, "name").inputValue(), "LOCAL-NAME");
      await eventually(async () => (await text(page.getByTestId("select-value-profile"))) === "CME", { message: "the stored profile preset" });
      await page.getByTestId("device-settings-reset").click();
      await page.getByText("Configurações Resetadas").waitFor();
      await eventually(async () => (await field(form, "name").inputValue()) === "FILE-NAME", { message: "the file's name in the form" });
      await eventually(async () => (await text(page.getByTestId("select-value-profile"))) === "ADMINISTRADOR", { message: "the file's profile" });
      const stored = await storedCopy(page);
      assert.equal(stored.name, "FILE-NAME");
      assert.equal(stored.profile, "ADMIN");
    },
  },
  {
    name: "device settings: a reset whose file cannot be read shows a failure and keeps the form and the stored copy",
    async run({ launch, backend }) {
      backend.seed("UserProfiles", PROFILES);
      const file = { serverAddress: backend.url, name: "FILE-NAME", printServerAddress: "http://print.local" };
      let fileReadable = true;
      const local = { serverAddress: backend.url, name: "LOCAL-NAME", printServerAddress: "http://local.print", profile: "CME" };
      const { page } = await launch({
        fileConfig: file,
        localConfig: local,
        answers: { read_totem_config: () => (fileReadable ? { value: file } : { error: "Config file not found: totem.config.json" }) },
      });
      await page.goto("/login");
      await openDeviceSettings(page);
      const form = page.getByTestId("device-settings-form");
      await eventually(async () => (await text(page.getByTestId("select-value-profile"))) === "CME", { message: "the stored profile preset" });
      fileReadable = false;
      await page.getByTestId("device-settings-reset").click();
      await page.getByText("Um erro ocorreu").first().waitFor();
      assert.equal(await page.getByText("Configurações Resetadas").count(), 0);
      assert.deepEqual(await settingsFields(form), ["LOCAL-NAME", backend.url, "http://local.print"]);
      assert.deepEqual(await storedCopy(page), local);
    },
  },
  {
    name: "device settings: a password hash in the file asks for the password first, typed on the keyboard a tap on it opens",
    async run({ launch, backend }) {
      backend.seed("UserProfiles", PROFILES);
      const { page, bridge } = await launch({ fileConfig: { serverAddress: backend.url, name: KIOSK_NAME, settingsPasswordHash: SECRET_HASH } });
      const logged = [];
      page.on("console", (message) => logged.push(message.text()));
      await page.goto("/login");
      await page.getByTestId("kiosk-footer").click();
      const dialog = page.getByTestId("settings-password-dialog");
      await dialog.waitFor();
      // Closed by its "×", it opens again from the footer.
      await closeDialog(page.getByRole("dialog").filter({ has: dialog }));
      await dialog.waitFor({ state: "detached" });
      await page.getByTestId("kiosk-footer").click();
      await dialog.waitFor();
      await typeInField(page, dialog.locator('input[type="password"]'), "wrong", { close: true });
      await tapAt(page, page.getByRole("button", { name: "Confirmar" }));
      await dialog.getByText("Credenciais inválidas").waitFor();
      assert.equal(await page.getByTestId("device-settings-form").count(), 0);
      // Typed on its keyboard, whose Enter confirms as the form's own Enter does.
      await tapAt(page, dialog.locator('input[type="password"]'));
      await typeOnKeyboard(page, "secret");
      await tapKeys(page, ["Enter"]);
      await page.getByTestId("device-settings-form").waitFor();
      const storage = await page.evaluate(() => JSON.stringify({ ...localStorage }) + JSON.stringify({ ...sessionStorage }));
      assert.ok(!storage.includes("secret") && !logged.some((line) => line.includes("secret")), "the password is neither stored nor logged");
      assert.ok(bridge.callsOf("read_totem_config").length >= 1);
    },
  },
  {
    name: "device settings on a new kiosk: a file that is missing or cannot be read opens them empty, asks no profile list until an address is typed, and saves what is typed",
    async run({ launch, backend }) {
      let opened;
      for (const error of ["Config file not found: totem.config.json", "Failed to read config file: expected value at line 1 column 1"]) {
        backend.reset();
        backend.seed("UserProfiles", PROFILES);
        opened = await launch({ localConfig: { name: "TOTEM-LOCAL", serverAddress: backend.url }, answers: { read_totem_config: { error } } });
        await opened.page.goto("/login");
        await eventually(async () => (await text(opened.page.getByTestId("kiosk-footer-name"))) === "TOTEM-LOCAL", {
          message: "the stored name in the footer",
        });
        await opened.page.getByTestId("kiosk-footer").click();
        const form = opened.page.getByTestId("device-settings-form");
        const shown = await eventually(
          async () => ((await form.count()) > 0 ? "settings" : (await opened.page.getByText("Um erro ocorreu").count()) > 0 ? "failure" : false),
          {
            message: `what the footer opens (${error})`,
          },
        );
        assert.equal(shown, "settings", `the footer opens the settings (${error})`);
        assert.deepEqual(await settingsFields(form), ["", "", ""], error);
        assert.equal(await opened.page.getByTestId("select-trigger-profile").isDisabled(), true, "no address, no profile to choose");
        assert.equal(backend.requests("UserProfiles").length, 0, "no list asked of the stored copy's server");
      }
      const { page } = /** @type {{ page: import("playwright-core").Page }} */ (opened);
      const form = page.getByTestId("device-settings-form");
      await typeSetting(page, form, "name", "totem 1");
      await typeSetting(page, form, "serverAddress", backend.url);
      await typeSetting(page, form, "printServerAddress", "http://print");
      await eventually(() => backend.requests("UserProfiles").length > 0, { message: "the list asked of the typed address" });
      await page.getByTestId("select-trigger-profile").click();
      await page.getByRole("option", { name: "CME" }).click();
      await page.getByRole("button", { name: "Salvar" }).click();
      await page.getByText("Configurações Salvas").waitFor();
      assert.deepEqual(await storedCopy(page), { name: "totem 1", serverAddress: backend.url, printServerAddress: "http://print", profile: "CME" });
    },
  },
  {
    name: "device settings: a server whose profile list fails offers no profile, so the old server's profile is not saved with it",
    async run({ launch, backend }) {
      backend.seed("UserProfiles", PROFILES);
      const { page } = await launch({ fileConfig: { serverAddress: backend.url, name: KIOSK_NAME, printServerAddress: "http://print.local", profile: "CME" } });
      await page.clock.install();
      await page.goto("/login");
      await openDeviceSettings(page);
      const form = page.getByTestId("device-settings-form");
      await eventually(async () => (await text(page.getByTestId("select-value-profile"))) === "CME", { message: "the file's profile preset" });
      const before = await storedCopy(page);
      // Nothing answers on that port: the list fails once its retries, seconds apart, are spent.
      await typeSetting(page, form, "serverAddress", "http://127.0.0.1:9");
      const failed = form.getByText("Um erro ocorreu ao buscar os itens de seleção");
      await eventually(
        async () => {
          if ((await failed.count()) > 0) return true;
          await page.clock.fastForward(1000);
          return false;
        },
        { message: "the list's failure shown" },
      );
      await page.getByRole("button", { name: "Salvar" }).click();
      const outcome = await eventually(
        async () => ((await page.getByText("Configurações Salvas").count()) > 0 ? "saved" : (await errorTexts(form)).length > 0 ? "refused" : false),
        { message: "the save's outcome" },
      );
      assert.equal(outcome, "refused", "no profile of the new server, no save");
      assert.deepEqual(await errorTexts(form), ["Perfil de totem não pode ser vazio"]);
      assert.deepEqual(await storedCopy(page), before, "nothing stored");
    },
  },
  {
    name: "side menu: a form left while its keyboard is open takes the keyboard's room with it, so the next page has no empty strip to scroll into",
    async run({ launch, backend }) {
      backend.seed("SelfUser", selfUserSeed());
      const { page } = await launch({ authUser: withModules("/home") });
      await page.goto("/user-profile");
      await page.getByTestId("user-profile-screen").waitFor();
      await field(page, "name").click();
      await openKeyboardPanel(page).waitFor();
      await page.getByTestId("side-menu-button").click();
      await page.getByTestId("side-menu").locator('[data-title="sidebar:home"]').click();
      await waitForPath(page, "/home");
      await page.getByTestId("home-screen").waitFor();
      assert.equal(await openKeyboardPanel(page).count(), 0, "no keyboard open on the home screen");
      await assertPageFitsWindow(page);
    },
  },
  {
    name: "side menu: entries follow the profile's modules; screenshot with the menu open",
    async run({ launch }) {
      const { page } = await launch({ authUser: withModules("/home", "/inspection-full", "/register") });
      await page.goto("/");
      await page.getByTestId("greeting").waitFor();
      assert.match(await text(page.getByTestId("greeting")), /^Olá, Ana Souza$/);
      await page.getByTestId("side-menu-button").click();
      const menu = page.getByTestId("side-menu");
      await eventually(async () => (await menu.getAttribute("data-open")) === "true", { message: "the menu open" });
      const titles = async () => menu.getByTestId("side-menu-entry").evaluateAll((nodes) => nodes.map((n) => n.dataset.title));
      assert.deepEqual(await titles(), [
        "sidebar:home",
        "sidebar:register",
        "sidebar:inspection:title",
        "sidebar:myData",
        "sidebar:configurations",
        "sidebar:support",
        "sidebar:logout",
      ]);
      await menu.locator('[data-title="sidebar:inspection:title"]').click();
      await menu.locator('[data-title="sidebar:inspection:full"]').waitFor();
      assert.equal(await menu.locator('[data-title="sidebar:inspection:light"]').count(), 0);
      await eventually(async () => (await text(page.getByTestId("side-menu-footer"))).includes("3.0.32"), { message: "the version in the menu" });
      assert.ok((await text(page.getByTestId("side-menu-footer"))).startsWith(KIOSK_NAME));
      await page.waitForTimeout(700);
      await page.screenshot({ path: `${SHOTS}authenticated-layout-menu-open.png` });
      await page.mouse.click(1200, 700);
      await eventually(async () => (await menu.getAttribute("data-open")) === "false", { message: "a press outside closes the menu" });
    },
  },
  {
    name: "marathon banner follows the polled marathon",
    async run({ launch, backend }) {
      const location = { id: 1, code: "SURGERY_ROOM", name: "Hospital Central" };
      backend.seed("CurrentSurgeryMarathon", [
        { data: { currentSurgeryMarathon: null } },
        { data: { currentSurgeryMarathon: { id: 9, startedAt: null, finishedAt: null, location } } },
        { data: { currentSurgeryMarathon: { id: 9, startedAt: "2024-05-01T10:00:00Z", finishedAt: null, location } } },
        { data: { currentSurgeryMarathon: { id: 9, startedAt: "2024-05-01T10:00:00Z", finishedAt: "2024-05-02T10:00:00Z", location } } },
      ]);
      const { page } = await launch({ authUser: signedInUser() });
      await page.clock.install();
      await page.goto("/");
      const banner = page.getByTestId("marathon-banner");
      const stateIs = (key) => eventually(async () => (await banner.getAttribute("data-state")) === key, { message: key });
      await stateIs("marathon:header:noMarathonInitialized");
      await page.clock.runFor(5100);
      await stateIs("marathon:header:marathonInTransportation");
      assert.equal(await banner.locator("b").textContent(), "Hospital Central");
      await page.clock.runFor(5100);
      await stateIs("marathon:header:marathonInProgress");
      await page.getByTestId("header-user-info").getByText("Hospital Central - CME").waitFor();
      await page.clock.runFor(5100);
      await eventually(async () => (await banner.count()) === 0, { message: "no banner once finished" });
    },
  },
  {
    name: "an unknown path shows the not-found page; its button replaces it by /home; screenshot",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto("/no/such/place");
      await page.locator('[data-testid="login-area-layout"] [data-testid="not-found-page"]').getByText("Ops, página não encontrada!").waitFor();
      await page.screenshot({ path: `${SHOTS}not-found.png` });
      await page.getByTestId("not-found-back").click();
      // "/home" leads a visitor without a stored sign-in on to "/login" once the home screens are in.
      await eventually(() => ["/home", "/login"].includes(new URL(page.url()).pathname), { message: "home" });
      assert.equal(await page.evaluate(() => history.length), 2, "the not-found entry was replaced");
    },
  },
  {
    name: "a route that throws shows the error page, which opens a new ticket with the error",
    async run({ launch }) {
      const { page } = await launch({ authUser: signedInUser() });
      await page.goto(at("/__shell/throws"));
      const dialog = page.getByRole("dialog");
      await dialog.getByText("Por favor, entre em contato com o suporte").waitFor();
      assert.equal(await page.getByTestId("layout-header").count(), 0, "no layout around the error page");
      assert.equal(await page.getByTestId("route-error-stack").count(), 0, "no stack outside development");
      await dialog.getByRole("button", { name: "Abrir novo chamado" }).click();
      await waitForPath(page, "/support/new-ticket");
      const state = JSON.parse(await page.getByTestId("new-ticket-state").innerText());
      assert.equal(state.error.message, "An unexpected error occurred");
      assert.equal(state.error.error.message, "Broken screen for the error page");
      assert.match(state.error.error.stack, /Broken screen/);
    },
  },
  {
    name: "the route error page logs only what a ticket keeps: no request variables reach the console",
    async run({ launch }) {
      const { page } = await launch({ authUser: signedInUser() });
      const logged = [];
      page.on("console", async (message) => {
        if (message.type() !== "error") return;
        const args = await Promise.all(message.args().map((arg) => arg.evaluate((value) => JSON.stringify(value) ?? String(value)).catch(() => "")));
        logged.push(`${message.text()} ${args.join(" ")}`);
      });
      await page.goto(at("/__shell/throws-request"));
      await page.getByRole("dialog").getByText("Por favor, entre em contato com o suporte").waitFor();
      await eventually(() => logged.some((line) => line.includes("Request failed")), { message: `the logged error: ${logged}` });
      assert.ok(
        logged.every((line) => !line.includes("s3cret")),
        logged.join("\n"),
      );
    },
  },
  {
    name: "list views: material table columns and actions, summary card, checkable card; screenshot",
    async run({ launch }) {
      const { page, pageErrors } = await launch({ authUser: signedInUser() });
      await page.goto(at("/__shell/cards"));
      const table = page.getByTestId("material-table");
      await table.waitFor();
      const headers = await table.locator("thead th").allInnerTexts();
      assert.deepEqual(
        headers.map((h) => h.trim()),
        ["Kit", "Local", "Status", "Itens", "Fotos", "", ""],
      );
      const cells = async (index) => (await page.getByTestId("material-row").nth(index).locator("td").allInnerTexts()).map((c) => c.trim());
      const [first, second] = [await cells(0), await cells(1)];
      assert.deepEqual(first.slice(1, 5), ["Sala 3", "Disponível", "3", "1"]);
      assert.match(first[0], /Kit Parto\s+Obstetrícia, Neonatologia/);
      // A count of 0 is a dash, and every later cell stays under its header.
      assert.equal(second.length, headers.length);
      assert.deepEqual(second.slice(1, 5), ["Expurgo", "Contaminado", "-", "-"]);
      assert.match(second[0], /Divergência/);
      assert.equal(await page.getByTestId("material-row-qrcode").count(), 1, "only the row with a barcode");
      await page.getByTestId("material-row-select").nth(1).click();
      assert.equal(await text(page.getByTestId("cards-event")), "select Kit Sutura");
      await page.getByTestId("material-row-delete").nth(1).click();
      assert.equal(await text(page.getByTestId("cards-event")), "delete 1");
      // Counting: a bar with two badges, of which the one at 0 is not drawn.
      assert.deepEqual(await page.getByTestId("total-count-badge").allInnerTexts(), ["Total: 2 materiais"]);

      await page.screenshot({ path: `${SHOTS}list-views.png`, fullPage: true });
      const card = page.getByTestId("material-card");
      assert.equal(await text(card.getByTestId("material-card-caption")), "4 itens");
      assert.equal(await text(card.getByTestId("material-card-divergence")), "Apresenta Divergência");
      assert.equal(await text(card.getByTestId("material-card-location")), "Expurgo");
      assert.equal(await text(card.getByTestId("material-card-status")), "Em conferência");
      await card.getByTestId("material-card-name").click();
      assert.equal(await text(page.getByTestId("cards-event")), "card");
      await card.getByTestId("material-card-delete").click();
      assert.equal(await text(page.getByTestId("cards-event")), "card delete", "the delete press does not reach the card");
      await card.getByTestId("image-preview-button").click();
      await eventually(async () => (await text(page.getByTestId("image-viewer-name"))) === "Kit Sutura", { message: "the viewer on the material" });
      await page.getByTestId("image-viewer").getByRole("button", { name: "Sair" }).click();
      await eventually(async () => (await page.getByTestId("image-viewer").count()) === 0, { message: "the viewer closes" });
      assert.equal(await text(page.getByTestId("cards-event")), "card delete", "presses on the preview and in the viewer do not reach the card");

      const checkable = page.getByTestId("checkable-card");
      assert.equal(await checkable.getAttribute("data-state"), "unchecked");
      const background = () => checkable.evaluate((element) => getComputedStyle(element).backgroundColor);
      const plain = await background();
      await page.getByTestId("checkable-content").click();
      await eventually(async () => (await checkable.getAttribute("data-state")) === "checked", { message: "a press on the content checks it" });
      assert.notEqual(await background(), plain, "light blue while checked");
      await checkable.click();
      await eventually(async () => (await checkable.getAttribute("data-state")) === "unchecked", { message: "a second press unchecks it" });
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "device settings' password at 1280x800: as tall as the settings' own fields, and a wrong one confirmed with the keyboard open shows its error above the raised footer",
    async run({ launch, backend }) {
      backend.seed("UserProfiles", PROFILES);
      const { page } = await launch({ fileConfig: { serverAddress: backend.url, name: KIOSK_NAME, settingsPasswordHash: SECRET_HASH } });
      await page.goto("/login");
      await page.getByTestId("kiosk-footer").click();
      const dialog = page.getByTestId("settings-password-dialog");
      const input = dialog.locator('input[type="password"]');
      await typeInField(page, input, "wrong");
      await tapAt(page, page.getByRole("button", { name: "Confirmar" }));
      const error = dialog.getByText("Credenciais inválidas");
      await error.waitFor();
      await assertAboveKeyboard(page, input, error);
      const passwordHeight = (await input.boundingBox())?.height;
      await tapAt(page, input);
      await typeOnKeyboard(page, "secret");
      await tapKeys(page, ["Enter"]);
      const form = page.getByTestId("device-settings-form");
      await form.waitFor();
      assert.equal(passwordHeight, (await field(form, "name").boundingBox())?.height, "the password input's height, to the settings' name field's");
    },
  },
  {
    name: "a material card's eye is pressed a little beside where it is drawn, over a finger's area the card does not take",
    async run({ launch }) {
      const { page } = await launch({ authUser: signedInUser() });
      await page.goto(at("/__shell/cards"));
      const card = page.getByTestId("material-card");
      const eye = card.getByTestId("image-preview-button");
      await eye.waitFor();
      // Swiped up to the card, below the table.
      await page.mouse.move(640, 400);
      await page.mouse.wheel(0, 2000);
      await eventually(async () => ((await eye.boundingBox())?.y ?? 800) + 60 < 800, { message: "the card in sight" });
      await assertTouchArea(eye, "the card's eye");
      const drawn = await eye.boundingBox();
      assert.ok(drawn, "the eye is drawn");
      const { x, y, width, height } = drawn;
      // Beside its left, its bottom and its bottom left corner: where a finger aiming at it lands.
      for (const [where, at] of /** @type {const} */ ([
        ["left", { x: x - 3, y: y + height / 2 }],
        ["bottom", { x: x + width / 2, y: y + height + 3 }],
        ["bottom left", { x: x - 2, y: y + height + 2 }],
      ])) {
        await page.mouse.click(at.x, at.y);
        await eventually(async () => (await page.getByTestId("image-viewer").count()) === 1, { message: `a tap beside its ${where} opens the viewer` });
        await page.getByTestId("image-viewer").getByRole("button", { name: "Sair" }).click();
        await eventually(async () => (await page.getByTestId("image-viewer").count()) === 0, { message: "the viewer closes" });
      }
      assert.equal(
        await page
          .getByTestId("cards-event")
          .innerText()
          .then((shown) => shown.trim()),
        "",
        "no tap reached the card",
      );
    },
  },
];
