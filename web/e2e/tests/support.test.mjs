// The support desk in a real browser: a failed form's ticket, the conversation, suggestions
// and their ratings, and the compliance checklist.
import { assert, eventually, waitForPath } from "../harness/expect.mjs";
import { KIOSK_NAME, selfUserSeed, signedInUser } from "../harness/fixture.mjs";
import { faceVideo } from "../harness/fakeCamera.mjs";
import { imageSizes } from "../harness/devices.mjs";
import { hiddenParts } from "../harness/layout.mjs";
import { dialogWith, errorTexts, exactText, searchList } from "../harness/screen.mjs";
import {
  addSupportPhoto,
  conversation,
  fillSupportForm,
  openSignedIn,
  saveSupportForm,
  screenRequests,
  sendFollowup,
  sentTicket,
  waitForConversation,
} from "../harness/support.mjs";
import { scaled } from "../harness/timeBudget.mjs";
import { closeKeyboard, tapKeys, typeInField, typeOnKeyboard } from "../harness/keyboardReach.mjs";
import { tapAt } from "../harness/placement.mjs";

const FOOTER = `\n\nVERSÃO: 0.1.0\nTOTEM: ${KIOSK_NAME}\nMARATHON ID: N/A\nLOCATION ID: N/A\nLOCATION: N/A\nPROFILE ID: N/A\nPROFILE: CME`;
const LONG_MESSAGE = "Falha ao atualizar o perfil do usuario neste momento, tente de novo";
const SECRET = "Segredo#2026";
const PHOTO = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

/** Opens the new-ticket form as a failed screen does, carrying `error` in the history entry. */
async function openWithCarriedError(page, error) {
  await page.evaluate((carried) => {
    history.pushState({ usr: { error: carried }, key: "carried", idx: history.length }, "", "/support/new-ticket");
    dispatchEvent(new PopStateEvent("popstate", { state: history.state }));
  }, error);
  await page.getByTestId("new-ticket-screen").waitFor();
}

/** How far the document itself scrolls, beyond the window. @param {import("playwright-core").Page} page */
const documentScroll = (page) => page.evaluate(() => document.scrollingElement.scrollHeight - document.scrollingElement.clientHeight);

const ticketRecord = (extra = {}) => ({
  id: 77,
  name: "IMPRESSORA PARADA",
  content: "[Created by: Ana Souza - CME]\n\nA impressora não imprime",
  status: 2,
  date: "2026-12-15T09:00:00Z",
  documents: [],
  ...extra,
});

export default [
  {
    name: "a failed form opens a new ticket: subject, description and error.txt from the error; CreateTicket carries exact variables and no personal data",
    async run({ launch, backend }) {
      backend.seed("SelfUser", selfUserSeed());
      backend.seed("SelfUpdateUserProfile", { errors: [{ message: LONG_MESSAGE, code: "INTERNAL_SERVER_ERROR", exceptionId: "EXC-42" }] });
      backend.seed("CreateTicket", { data: { createGlpiTicket: { id: 91 } } });
      const { page, pageErrors } = await openSignedIn(launch, "/user-profile", { backend });
      await page.getByTestId("user-profile-screen").waitFor();
      await tapAt(page, page.locator('input[name="name"]'));
      await tapKeys(page, ["Enter"]);
      await page.getByRole("button", { name: "Abrir novo chamado" }).click();
      await waitForPath(page, "/support/new-ticket");
      await page.getByTestId("new-ticket-screen").waitFor();
      assert.equal(await page.locator('input[name="subject"]').inputValue(), LONG_MESSAGE.slice(0, 50));
      assert.equal(await page.locator('textarea[name="description"]').inputValue(), "Detalhes do erro EXC-42 em anexo.");
      await page.getByTestId("ticket-attachment").waitFor();

      await saveSupportForm(page);
      await page.getByText("Chamado enviado", { exact: false }).first().waitFor();
      const variables = sentTicket(backend);
      const errorText = JSON.stringify({ exceptionId: "EXC-42", message: LONG_MESSAGE, code: "INTERNAL_SERVER_ERROR", data: {}, status: 200 }, null, 2);
      assert.deepEqual(variables, {
        input: {
          name: LONG_MESSAGE.slice(0, 50).toUpperCase(),
          content: `DETALHES DO ERRO EXC-42 EM ANEXO.${FOOTER}`,
          priority: 3,
          type: 1,
          category: 1,
          documents: [{ filename: "error.txt", content: errorText, mimeType: "text/plain" }],
        },
        source: KIOSK_NAME,
      });
      assert.doesNotMatch(variables.input.documents[0].content, /ana@example|1111-2222|ana\.souza/);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "a new ticket's keys stop at the subject's 50 characters and the description's 140; CreateTicket carries what the fields show",
    async run({ launch, backend }) {
      backend.seed("CreateTicket", { data: { createGlpiTicket: { id: 92 } } });
      const { page, pageErrors } = await openSignedIn(launch, "/support/new-ticket", { backend });
      await page.getByTestId("new-ticket-screen").waitFor();
      const subject = "impressora parada ".repeat(3);
      const description = "nao imprime ".repeat(12);
      await fillSupportForm(page, { subject, description });
      assert.deepEqual(
        [await page.locator('input[name="subject"]').inputValue(), await page.locator('textarea[name="description"]').inputValue()],
        [subject.slice(0, 50), description.slice(0, 140)],
      );
      await saveSupportForm(page);
      await page.getByText("Chamado enviado", { exact: false }).first().waitFor();
      const { name, content } = sentTicket(backend).input;
      assert.deepEqual({ name, content }, { name: subject.slice(0, 50).toUpperCase(), content: `${description.slice(0, 140).toUpperCase()}${FOOTER}` });
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "a carried error that still holds its failed request: error.txt keeps no password or photo and gets a generated exception id",
    async run({ launch, backend }) {
      backend.seed("CreateTicket", [
        { errors: [{ message: "GLPI offline", code: "INTERNAL_SERVER_ERROR", exceptionId: "EXC-9" }] },
        { data: { createGlpiTicket: { id: 92 } } },
      ]);
      const { page } = await openSignedIn(launch, "/home", { backend });
      // A sign-in-like request that failed, carried whole as a careless sender would.
      await openWithCarriedError(page, {
        message: "Invalid credentials",
        code: "UNAUTHENTICATED",
        data: {},
        error: {
          name: "ClientError",
          message: "Invalid credentials",
          request: { query: "mutation TotemLogin", variables: { input: { username: "ana", password: SECRET, photo: PHOTO } } },
        },
        variables: { password: SECRET },
      });
      const description = await page.locator('textarea[name="description"]').inputValue();
      const [, generated] = /^Detalhes do erro (TOTEM-TOTEM-E2E-\d{13}) em anexo\.$/.exec(description) ?? [];
      assert.ok(generated, description);

      // The first try fails: the error dialog retries with the same values.
      await saveSupportForm(page);
      await page.getByRole("button", { name: "Tentar novamente" }).click();
      await eventually(() => backend.requests("CreateTicket").length === 2, { message: "the retry" });
      const [first, second] = backend.requests("CreateTicket").map((r) => r.variables);
      assert.deepEqual(first, second);
      const attached = first.input.documents[0];
      assert.equal(attached.filename, "error.txt");
      assert.doesNotMatch(attached.content, new RegExp(`${SECRET.replace(/[#]/g, "\\$&")}|base64|variables|request`));
      assert.deepEqual(JSON.parse(attached.content), {
        message: "Invalid credentials",
        code: "UNAUTHENTICATED",
        data: {},
        error: { name: "ClientError", message: "Invalid credentials" },
        exceptionId: generated,
      });
    },
  },
  {
    name: "a ticket with a photo from the camera: added, deleted, added again; CreateTicket carries error.txt, then the one screenshot.png as shown",
    async run({ launch, backend }) {
      backend.seed("CreateTicket", { data: { createGlpiTicket: { id: 94 } } });
      const { page, pageErrors } = await openSignedIn(launch, "/home", { backend, camera: faceVideo("good") });
      const carried = { message: "Falha ao salvar", code: "INTERNAL_SERVER_ERROR", exceptionId: "EXC-7" };
      await openWithCarriedError(page, carried);
      assert.equal(await page.getByTestId("photo-attachment-open").innerText(), "Adicionar foto");
      await addSupportPhoto(page);
      assert.equal(await page.getByTestId("photo-attachment-open").innerText(), "Substituir foto");
      await page.getByTestId("image-card-delete").click();
      assert.equal(await page.getByTestId("image-card").count(), 0);
      const shown = await addSupportPhoto(page);

      await saveSupportForm(page);
      await page.getByText("Chamado enviado", { exact: false }).first().waitFor();
      const { input } = sentTicket(backend);
      assert.deepEqual(input.documents, [
        { filename: "error.txt", content: JSON.stringify(carried, null, 2), mimeType: "text/plain" },
        { filename: "screenshot.png", content: shown, mimeType: "image/png" },
      ]);
      const [size] = await imageSizes(page, [shown]);
      assert.ok(size.png && size.width > 0 && size.width <= 910 && size.height <= 680, JSON.stringify(size));
      assert.equal(input.content, `DETALHES DO ERRO EXC-7 EM ANEXO.${FOOTER}`);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "a ticket conversation: polling (every 2 s) brings the helpdesk's follow-up on the other side; one sent here stays on the user's side after a reload; markup runs and loads nothing",
    async run({ launch, backend }) {
      let followups = [{ id: 500, content: "<p>Recebemos o seu chamado</p>", users_id: 3, date: "2026-12-15T09:05:00Z" }];
      backend.seed("GetTicket", { data: { glpiTicket: ticketRecord() } });
      backend.seed("GetTicketFollowups", () => ({ data: { glpiTicketFollowups: followups } }));
      backend.seed("CreateGlpiTicketFollowup", { data: { createGlpiTicketFollowup: { id: 502 } } });
      const { page, pageErrors } = await launch({ authUser: signedInUser() });
      const offPage = [];
      page.on("request", (request) => {
        const { pathname } = new URL(request.url());
        if (pathname !== "/graphql" && /\/x$|onerror/.test(pathname)) offPage.push(pathname);
      });
      await page.goto("/support/ticket-details?id=77");
      await page.getByTestId("ticket-details-screen").waitFor();
      await waitForConversation(page, [
        ["user", "A impressora não imprime"],
        ["other", "Recebemos o seu chamado"],
      ]);
      assert.equal(await page.getByTestId("message-author").first().innerText(), "Ana Souza");

      followups = [
        ...followups,
        {
          id: 501,
          content: 'Veja<img src=x onerror="window.__ran=1"> agora&lt;img src=x onerror=window.__ran=2&gt;',
          users_id: 3,
          date: "2026-12-15T09:10:00Z",
        },
      ];
      await waitForConversation(page, [
        ["user", "A impressora não imprime"],
        ["other", "Recebemos o seu chamado"],
        ["other", "Veja agora"],
      ]);
      assert.equal(await page.evaluate(() => window.__ran), undefined);
      assert.equal(await page.locator("[data-testid=message-area] img").count(), 0);

      // Blanks only cannot be sent; a real text goes trimmed and upper-cased.
      await typeInField(page, page.getByTestId("composer-text"), "   ", { clear: true, close: true });
      assert.equal(await page.getByTestId("composer-send").isDisabled(), true);
      await sendFollowup(page, "  obrigada, aguardo  ");
      await eventually(async () => (await page.getByTestId("composer-text").inputValue()) === "", { message: "the composer emptied" });
      assert.deepEqual(
        backend.requests("CreateGlpiTicketFollowup").map((r) => r.variables),
        [{ addFollowupInput: { ticketId: 77, content: "OBRIGADA, AGUARDO" }, source: KIOSK_NAME }],
      );
      // The helpdesk files it under its own user, not the kiosk user's id.
      followups = [...followups, { id: 502, content: "OBRIGADA, AGUARDO", users_id: 99, date: "2026-12-15T09:12:00Z" }];
      const expected = [
        ["user", "A impressora não imprime"],
        ["other", "Recebemos o seu chamado"],
        ["other", "Veja agora"],
        ["user", "OBRIGADA, AGUARDO"],
      ];
      await waitForConversation(page, expected);
      await page.reload();
      await page.getByTestId("ticket-details-screen").waitFor();
      await waitForConversation(page, expected);
      assert.deepEqual(offPage, []);
      assert.deepEqual(pageErrors, []);
      assert.ok((await conversation(page)).length === 4);
    },
  },
  {
    name: "a ticket that cannot be read shows only the not-found text",
    async run({ launch, backend }) {
      backend.seed("GetTicket", { data: { glpiTicket: null } });
      backend.seed("GetTicketFollowups", { data: { glpiTicketFollowups: [] } });
      const { page } = await openSignedIn(launch, "/support/ticket-details?id=5", { backend });
      await page.getByText("Chamado não encontrado").waitFor();
      assert.equal(await page.getByTestId("composer-text").count(), 0);
    },
  },
  {
    name: "the support entry offers tickets and suggestions, or the unavailable notice with the e-mail when the helpdesk fails",
    async run({ launch, backend }) {
      backend.seed("CheckGlpiService", { data: { checkGlpiService: { status: "ok" } } });
      const { page } = await openSignedIn(launch, "/home/support-select-view", { backend });
      await page.getByTestId("support-select-view").waitFor();
      await eventually(async () => (await page.getByTestId("menu-card").count()) === 2, { message: "two cards" });
      await page.getByTestId("menu-card").first().click();
      await waitForPath(page, "/support/tickets");

      backend.seed("CheckGlpiService", { status: 500, body: "down" });
      const other = await openSignedIn(launch, "/support", { backend });
      await other.page.getByTestId("support-unavailable").waitFor({ timeout: scaled(30_000) });
      assert.match(await other.page.getByTestId("support-unavailable").innerText(), /suporte@quorvel\.com\.br/);
    },
  },
  {
    name: "the ticket list: search and paging reach GlpiTickets; the open tab filters the loaded page only",
    async run({ launch, backend }) {
      const list = [ticketRecord({ id: 1, status: 5, name: "" }), ticketRecord({ id: 2, status: 6 })];
      backend.seed("GlpiTickets", { data: { glpiTickets: { total: 20, list } } });
      const { page } = await openSignedIn(launch, "/support/tickets", { backend });
      await eventually(async () => (await page.getByTestId("ticket-card").count()) === 2, { message: "two cards" });
      assert.equal(await page.getByTestId("ticket-subject").first().innerText(), "Ticket #1");
      await page.getByTestId("status-tab-open").click();
      await page.getByText("Nenhum", { exact: false }).first().waitFor();
      assert.equal(await page.getByTestId("ticket-card").count(), 0);
      await searchList(page, "impressora");
      await eventually(() => backend.requests("GlpiTickets").some((r) => r.variables.searchInput.criteria === "impressora"), { message: "the search" });
      const last = backend.requests("GlpiTickets").at(-1).variables;
      assert.deepEqual(last, { searchInput: { skip: 0, take: 9, criteria: "impressora", category: 1 }, source: KIOSK_NAME });
    },
  },
  {
    name: "the ticket list's search bar opens the keyboard on a tap; the words tapped on it reach GlpiTickets as typed",
    async run({ launch, backend }) {
      backend.seed("GlpiTickets", { data: { glpiTickets: { total: 1, list: [ticketRecord({ id: 1 })] } } });
      const { page } = await openSignedIn(launch, "/support/tickets", { backend });
      await page.getByTestId("ticket-card").waitFor();
      await tapAt(page, page.getByPlaceholder("Pesquisar"));
      await typeOnKeyboard(page, "impressora");
      await eventually(() => backend.requests("GlpiTickets").some((r) => r.variables.searchInput.criteria === "impressora"), { message: "the search" });
      assert.deepEqual(backend.requests("GlpiTickets").at(-1).variables, {
        searchInput: { skip: 0, take: 9, criteria: "impressora", category: 1 },
        source: KIOSK_NAME,
      });
    },
  },
  {
    name: 'the conversation\'s reply box reads "Digite sua mensagem aqui..." and opens the keyboard on a tap; its Enter breaks the line, and the reply reaches CreateGlpiTicketFollowup',
    async run({ launch, backend }) {
      backend.seed("GetTicket", { data: { glpiTicket: ticketRecord() } });
      backend.seed("GetTicketFollowups", { data: { glpiTicketFollowups: [] } });
      backend.seed("CreateGlpiTicketFollowup", { data: { createGlpiTicketFollowup: { id: 502 } } });
      const { page } = await openSignedIn(launch, "/support/ticket-details?id=77", { backend });
      const reply = page.getByRole("textbox", { name: "Digite sua mensagem aqui..." });
      await tapAt(page, reply);
      await typeOnKeyboard(page, "ok");
      await tapKeys(page, ["Enter", "123", "2"]);
      await closeKeyboard(page);
      await tapAt(page, page.getByTestId("composer-send"));
      await eventually(() => backend.requests("CreateGlpiTicketFollowup").length === 1, { message: "the reply sent" });
      assert.deepEqual(backend.requests("CreateGlpiTicketFollowup")[0].variables, { addFollowupInput: { ticketId: 77, content: "OK\n2" }, source: KIOSK_NAME });
    },
  },
  {
    name: "the ticket list with no ticket says there is none, its two lines whole above the paginator",
    async run({ launch, backend }) {
      backend.seed("GlpiTickets", { data: { glpiTickets: { total: 0, list: [] } } });
      const { page } = await openSignedIn(launch, "/support/tickets", { backend });
      const list = page.getByTestId("ticket-list");
      const lines = [exactText(list, "Nenhum chamado encontrado"), exactText(list, "Tente ajustar os filtros ou realizar uma nova busca")];
      await lines[0].waitFor();
      for (const line of lines) assert.deepEqual(await hiddenParts(line, { above: page.getByTestId("paginator") }), [], await line.innerText());
    },
  },
  {
    name: "support at 1280x800: the new ticket and new suggestion forms fit the window with Sair and Salvar whole; a lone ticket's or suggestion's card shows whole in its list",
    async run({ launch, backend }) {
      backend.seed("GlpiTickets", { data: { glpiTickets: { total: 1, list: [ticketRecord({ likes: 1, dislikes: 0 })] } } });
      const { page } = await openSignedIn(launch, "/support/new-ticket", { backend });
      for (const [path, screen] of [
        ["/support/new-ticket", "new-ticket-screen"],
        ["/support/new-suggestion", "new-suggestion-screen"],
      ]) {
        await page.goto(path);
        await page.getByTestId(screen).waitFor();
        for (const caption of ["Sair", "Salvar"])
          assert.deepEqual(await hiddenParts(page.getByRole("button", { name: caption, exact: true })), [], `${path}: ${caption}`);
        assert.deepEqual(await documentScroll(page), 0, `${path}: the page itself does not scroll`);
      }
      for (const path of ["/support/tickets", "/support/suggestions"]) {
        await page.goto(path);
        const card = page.getByTestId("ticket-card");
        await card.waitFor();
        assert.deepEqual(await hiddenParts(card, { above: page.getByTestId("paginator") }), [], `${path}: the card`);
      }
    },
  },
  {
    name: "a suggestion: created with a photo, liked, then disliked; the rating records are sent as given and the look-ups carry no source",
    async run({ launch, backend }) {
      backend.seed("CreateTicket", { data: { createGlpiTicket: { id: 93 } } });
      const { page, pageErrors } = await openSignedIn(launch, "/support/new-suggestion", { backend, camera: faceVideo("good") });
      await page.getByTestId("new-suggestion-screen").waitFor();
      await fillSupportForm(page, { subject: "Mais cadeiras", description: "Na sala de espera" });
      const photo = await addSupportPhoto(page);
      assert.match(photo, /^data:image\/png;base64,/);
      await saveSupportForm(page);
      await page.getByText("Sugestão enviada", { exact: false }).first().waitFor();
      assert.deepEqual(sentTicket(backend), {
        input: {
          name: "MAIS CADEIRAS",
          content: `NA SALA DE ESPERA${FOOTER}`,
          priority: 3,
          category: 2,
          documents: [{ filename: "screenshot.png", content: photo, mimeType: "image/png" }],
        },
        source: KIOSK_NAME,
      });

      let rate = null;
      const suggestion = ticketRecord({ id: 40, name: "MAIS CADEIRAS", likes: 1, dislikes: 0 });
      backend.seed("GlpiTickets", () => ({
        data: { glpiTickets: { total: 1, list: [{ ...suggestion, likes: rate === "LIKE" ? 2 : 1, dislikes: rate === "DISLIKE" ? 1 : 0 }] } },
      }));
      backend.seed("GetRateSuggestionByUser", () => ({ data: { rateSuggestionByUser: rate ? { id: 1, rate, userId: 7, suggestionId: 40 } : null } }));
      backend.seed("CreateRateSuggestion", (request) => {
        rate = request.variables.input.rate;
        return { data: { createRateSuggestion: { id: 1, rate, userId: 7, suggestionId: 40 } } };
      });
      await page.goto("/support/suggestions");
      await page.getByTestId("ticket-card").waitFor();
      await page.getByTestId("like-button").click();
      await eventually(
        async () =>
          (await page.getByTestId("like-button").getAttribute("data-active")) === "true" && (await page.getByTestId("like-button").innerText()).includes("2"),
        { message: "liked" },
      );
      await page.getByTestId("dislike-button").click();
      await eventually(async () => (await page.getByTestId("dislike-button").getAttribute("data-active")) === "true", { message: "disliked" });
      assert.equal(await page.getByTestId("like-button").getAttribute("data-active"), "false");
      assert.deepEqual(
        backend.requests("CreateRateSuggestion").map((r) => r.variables),
        [
          { input: { userId: 7, suggestionId: 40, rate: "LIKE" }, source: KIOSK_NAME },
          { input: { userId: 7, suggestionId: 40, rate: "DISLIKE" }, source: KIOSK_NAME },
        ],
      );
      for (const lookup of backend.requests("GetRateSuggestionByUser")) assert.deepEqual(lookup.variables, { userId: 7, suggestionId: 40 });
      // The rating press never opened the suggestion.
      assert.equal(new URL(page.url()).pathname, "/support/suggestions");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "the new ticket and new suggestion forms, saved empty, name each field by its caption and send nothing",
    async run({ launch, backend }) {
      const { page } = await openSignedIn(launch, "/support/new-ticket", { backend });
      for (const [path, screen] of [
        ["/support/new-ticket", "new-ticket-screen"],
        ["/support/new-suggestion", "new-suggestion-screen"],
      ]) {
        if (new URL(page.url()).pathname !== path) await page.goto(path);
        await page.getByTestId(screen).waitFor();
        await page.getByRole("button", { name: "Salvar" }).click();
        const messages = await eventually(async () => ((await errorTexts(page)).length === 2 ? errorTexts(page) : false), { message: `${screen}'s messages` });
        assert.deepEqual(messages, ["Assunto é obrigatório", "Descrição é obrigatório"], screen);
        // The refused save puts the focus, and so the keyboard, on the first field.
        await closeKeyboard(page);
      }
      assert.equal(backend.requests("CreateTicket").length, 0);
    },
  },
  {
    name: "support writes that fail are shown with their retry and keep what was typed: a new suggestion, a follow-up in the conversation",
    async run({ launch, backend }) {
      const failure = { errors: [{ message: "GLPI offline", code: "INTERNAL_SERVER_ERROR", exceptionId: "EXC-GLPI" }] };
      backend.seed("CreateTicket", [failure, { data: { createGlpiTicket: { id: 95 } } }]);
      const { page, pageErrors } = await openSignedIn(launch, "/support/new-suggestion", { backend });
      await page.getByTestId("new-suggestion-screen").waitFor();
      await fillSupportForm(page, { subject: "Mais cadeiras", description: "Na sala de espera" });
      await saveSupportForm(page);
      const suggestionError = dialogWith(page, "Tente novamente e se o erro persistir contate o suporte.");
      await suggestionError.getByTestId("exception-id").getByText("EXC-GLPI", { exact: true }).waitFor();
      assert.equal(await page.getByText("Sugestão enviada", { exact: false }).count(), 0, "a failed suggestion shows no success");
      assert.equal(await page.locator('input[name="subject"]').inputValue(), "Mais cadeiras");
      assert.equal(await page.locator('textarea[name="description"]').inputValue(), "Na sala de espera");
      await suggestionError.getByRole("button", { name: "Tentar novamente", exact: true }).click();
      await page.getByText("Sugestão enviada", { exact: false }).first().waitFor();
      const [first, second] = backend.requests("CreateTicket").map((r) => r.variables);
      assert.deepEqual(second, first);
      assert.deepEqual(first.input, { name: "MAIS CADEIRAS", content: `NA SALA DE ESPERA${FOOTER}`, priority: 3, category: 2 });

      backend.seed("GetTicket", { data: { glpiTicket: ticketRecord() } });
      backend.seed("GetTicketFollowups", { data: { glpiTicketFollowups: [] } });
      backend.seed("CreateGlpiTicketFollowup", [failure, failure, { data: { createGlpiTicketFollowup: { id: 503 } } }]);
      await page.goto("/support/ticket-details?id=77");
      await waitForConversation(page, [["user", "A impressora não imprime"]]);
      await sendFollowup(page, "ainda sem tinta");
      const followupError = dialogWith(page, "Tente novamente e se o erro persistir contate o suporte.");
      await followupError.getByTestId("followup-error").getByText("EXC-GLPI", { exact: true }).waitFor();
      await followupError.getByRole("button", { name: "Fechar", exact: true }).click();
      await followupError.waitFor({ state: "detached" });
      assert.equal(await page.getByTestId("composer-text").inputValue(), "ainda sem tinta", "closing keeps the text for another try");
      await page.getByTestId("composer-send").click();
      await followupError.getByRole("button", { name: "Tentar novamente", exact: true }).click();
      await eventually(async () => (await page.getByTestId("composer-text").inputValue()) === "", { message: "the composer emptied once sent" });
      assert.deepEqual(
        backend.requests("CreateGlpiTicketFollowup").map((r) => r.variables),
        Array(3).fill({ addFollowupInput: { ticketId: 77, content: "AINDA SEM TINTA" }, source: KIOSK_NAME }),
      );
      // The retry's dialog leaves once the follow-up is sent; its closing may still be under way.
      await followupError.waitFor({ state: "detached" });
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "compliance: 27 items, one open at a time, a second press closes; nothing is sent",
    async run({ launch, backend }) {
      const { page } = await openSignedIn(launch, "/compliance", { backend });
      await page.getByTestId("compliance-screen").waitFor();
      assert.equal(await page.getByTestId("compliance-item").count(), 27);
      const headers = page.getByTestId("compliance-item-header");
      const open = () => page.locator("[data-testid=compliance-item][data-state=open]").count();
      assert.equal(await open(), 0);
      await headers.nth(0).click();
      await page.getByTestId("compliance-item-content").first().waitFor();
      await headers.nth(1).click();
      await eventually(async () => (await open()) === 1 && (await page.getByTestId("compliance-item").nth(1).getAttribute("data-state")) === "open", {
        message: "second open alone",
      });
      await headers.nth(1).click();
      await eventually(async () => (await open()) === 0, { message: "all closed" });
      assert.deepEqual(screenRequests(backend), []);
    },
  },
];
