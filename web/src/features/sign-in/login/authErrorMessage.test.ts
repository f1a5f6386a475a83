import { beforeAll, describe, expect, it } from "vitest";
import { PORTUGUESE_CATALOGUES } from "../../../app/i18n/catalogues";
import { setupTranslations } from "../../../app/i18n/setup";
import { authErrorKey, authErrorMessageKey, camelCaseMessage } from "./authErrorMessage";

describe("camelCaseMessage", () => {
  it.each([
    ["Invalid credentials", "invalidCredentials"],
    ["invalid credentials", "invalidCredentials"],
    ["User NOT found", "userNOTFound"],
    ["no results", "noResults"],
    ["error 404 page", "error404Page"],
    ["user-not found", "user-NotFound"], // only white space is removed
    ["snake_case word", "snake_caseWord"],
    ["  leading blanks", "LeadingBlanks"],
    // A letter after an accented character starts a word.
    ["senha inválida", "senhaInváLida"],
    ["", ""],
  ])("%j → %j", (message, word) => {
    expect(camelCaseMessage(message)).toBe(word);
  });
});

describe("authErrorMessageKey", () => {
  beforeAll(() => {
    setupTranslations(PORTUGUESE_CATALOGUES, "pt");
  });

  it.each([
    ["Invalid credentials", "response:invalidCredentials", "Credenciais inválidas"],
    ["No results", "response:noResults", "Nenhum resultado encontrado"],
    ["Unknown error", "response:unknownError", "Um erro ocorreu"],
    ["Something the catalogue lacks", "response:unknownError", "Um erro ocorreu"],
    ["", "response:unknownError", "Um erro ocorreu"],
    [undefined, "response:unknownError", "Um erro ocorreu"],
    // Separators in a message never reach a group of texts or another namespace.
    ["scan:instructions", "response:unknownError", "Um erro ocorreu"],
  ])("%j → %s", (message, key, text) => {
    expect(authErrorKey(message)).toBe(key);
    expect(authErrorMessageKey(message)).toBe(text);
  });
});
