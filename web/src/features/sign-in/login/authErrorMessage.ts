import { keyExists, t } from "../../../app/i18n/t";

const UNKNOWN_ERROR_KEY = "response:unknownError";

/**
 * The server's message as one camel-case word: the first character lower case, every
 * upper-case letter and every letter or digit that starts a word upper case, white space
 * removed. Only basic Latin letters, digits and "_" count as word characters.
 */
export function camelCaseMessage(message: string): string {
  return message
    .replace(/(?:^\w|[A-Z]|\b\w)/g, (character, index: number) => (index === 0 ? character.toLowerCase() : character.toUpperCase()))
    .replace(/\s+/g, "");
}

/** The catalogue key of "response" that stands for a failed sign-in's message. */
export function authErrorKey(message: string | undefined | null): string {
  const word = camelCaseMessage(typeof message === "string" ? message : "");
  const key = `response:${word}`;
  // Only a plain text entry counts: a word with separators could name a group of texts.
  return word !== "" && keyExists(key) && typeof t(key) === "string" ? key : UNKNOWN_ERROR_KEY;
}

/** The text shown under both sign-in fields for a failed sign-in. */
export function authErrorMessageKey(message: string | undefined | null): string {
  return t(authErrorKey(message));
}
