import { describe, expect, it } from "vitest";
import { attachmentDataUrl, isImageAttachment } from "./conversation/attachments";
import { buildTicketMessages } from "./conversation/buildTicketMessages";
import { htmlToPlainText } from "./conversation/htmlToPlainText";
import { buildDiagnosticFooter, generatedExceptionId, parseCreatedBy, shownTickets, ticketErrorRecord, ticketStatusLook } from "./tickets/ticketModel";

describe("parseCreatedBy", () => {
  it.each([
    ["header", "[Created by: Ana Souza - 12]\n\nImpressora parada", { userName: "Ana Souza", content: "Impressora parada" }],
    ["loose spaces, lower case", "[created by:Ana-x]\n\n", { userName: "Ana", content: "" }],
    ["no header", "Só o texto", { content: "Só o texto" }],
    ["header without the empty line", "[Created by: Ana - 1]\ntexto", { content: "[Created by: Ana - 1]\ntexto" }],
    ["no text", null, { content: "Sem descrição disponível" }],
  ])("%s", (_name, text, expected) => {
    expect(parseCreatedBy(text)).toEqual(expected);
  });
});

describe("ticket status and tabs", () => {
  it.each([
    [1, "label:new", "blue"],
    [5, "label:resolved", "green"],
    [6, "label:closed", "gray"],
    [7, "label:open", "blue"],
    ["2", "label:open", "blue"],
  ])("status %s reads %s in %s", (status, label, palette) => {
    expect(ticketStatusLook(status)).toEqual({ label, palette });
  });

  it("filters the loaded page only, drops records without id and names the unnamed", () => {
    const page = [
      { id: 1, status: 1, name: "A" },
      { id: 2, status: 5 },
      { id: null, status: 1 },
      { id: 3, status: 6, name: null },
    ];
    expect(shownTickets(page, "open").map((r) => r.id)).toEqual([1]);
    expect(shownTickets(page, "resolved")).toEqual([
      { id: 2, status: 5, name: "" },
      { id: 3, status: 6, name: "" },
    ]);
    expect(shownTickets(page, "all")).toHaveLength(3);
  });
});

describe("diagnostic footer and exception id", () => {
  it("writes N/A for every missing, empty or zero value", () => {
    expect(buildDiagnosticFooter({ name: "Sala 2" }, { id: 0, location: { id: 4, name: "" } } as never, { name: "CME" })).toBe(
      "\n\nVersão: 0.1.0\nTotem: Sala 2\nMarathon ID: N/A\nLocation ID: 4\nLocation: N/A\nProfile ID: N/A\nProfile: CME",
    );
  });

  it.each([
    ["Sala 2", "TOTEM-SALA-2-1765792800123"],
    ["Totem Centro", "TOTEM-TOTEM-CENTRO-1765792800123"],
    [undefined, "TOTEM--1765792800123"],
  ])("kiosk %s", (name, expected) => {
    expect(generatedExceptionId(name, 1765792800123)).toBe(expected);
  });
});

describe("ticketErrorRecord", () => {
  it("keeps the error's own fields and drops the failed request wherever it sits", () => {
    const failure = Object.assign(new Error("GraphQL Error"), {
      request: { query: "mutation TotemLogin", variables: { input: { password: "s3cret" } } },
      response: { headers: {}, status: 200 },
    });
    const record = ticketErrorRecord({
      message: "Bad",
      code: "X",
      exceptionId: "E1",
      data: { code: "K1" },
      error: failure,
      variables: { photo: "data:image/png;base64,AAA" },
    });
    const text = JSON.stringify(record);
    expect(text).not.toMatch(/s3cret|base64|variables|request/);
    expect(record).toMatchObject({ message: "Bad", code: "X", exceptionId: "E1", data: { code: "K1" }, error: { name: "Error", message: "GraphQL Error" } });
  });
});

describe("htmlToPlainText", () => {
  it.each([
    ["tags removed", "<p>Olá <b>mundo</b></p>", "Olá mundo"],
    ["escaped markup decodes, then goes", "&lt;p&gt;Palavras&lt;/p&gt;", "Palavras"],
    ["references decode", "A &amp; B &eacute; &#67;", "A & B é C"],
    ["trimmed", "  <br/> texto \n", "texto"],
    ["a text that would end the parser's box", "a</textarea><img src=x onerror=alert(1)>b", "ab"],
    ["nothing", undefined, ""],
  ])("%s", (_name, html, expected) => {
    expect(htmlToPlainText(html)).toBe(expected);
  });
});

describe("attachments", () => {
  it.each([
    [{ mime: "image/png" }, true],
    [{ mime: "application/pdf", filename: "x.png" }, false],
    [{ filename: "FOTO.JPEG" }, true],
    [{ filename: "notes.txt" }, false],
    [{}, false],
  ])("%o is an image: %s", (record, expected) => {
    expect(isImageAttachment(record)).toBe(expected);
  });

  it.each([
    [{ content: "data:image/png;base64,AAA", mime: "image/jpeg" }, "data:image/png;base64,AAA"],
    [{ content: "AAA", mime: "application/pdf" }, "data:application/pdf;base64,AAA"],
    [{ content: "AAA" }, "data:application/octet-stream;base64,AAA"],
    [{ content: "" }, ""],
  ])("%o", (record, expected) => {
    expect(attachmentDataUrl(record)).toBe(expected);
  });
});

describe("buildTicketMessages", () => {
  const ticket = { id: 9, content: "<p>Início</p>", date: "2026-12-15T09:00:00Z", documents: [] };
  it("orders by date, ties keeping the ticket first, and puts own and same-user follow-ups on the user's side", () => {
    const followups = [
      { id: 30, content: "depois", users_id: 2, date: "2026-12-15T10:00:00Z" },
      { id: 31, content: "empate", users_id: 5, date: "2026-12-15T09:00:00Z" },
      { id: 32, content: "meu", users_id: 2, date: "2026-12-15T11:00:00Z" },
      { id: 33, content: "sem data", users_id: 7 },
      { id: 34, content: "mesmo usuário", users_id: 7, date: "2026-12-15T12:00:00Z" },
    ];
    const messages = buildTicketMessages(ticket, followups, 7, new Set([32]));
    expect(messages.map((m) => [m.id, m.content, m.isUser])).toEqual([
      ["ticket-9", "Início", true],
      ["31", "empate", false],
      ["30", "depois", false],
      ["32", "meu", true],
      ["34", "mesmo usuário", true],
    ]);
  });

  it("shows no ticket message without a date", () => {
    expect(buildTicketMessages({ ...ticket, date: null }, [], undefined, new Set())).toEqual([]);
  });
});
