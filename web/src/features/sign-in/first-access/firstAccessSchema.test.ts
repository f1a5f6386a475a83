import { describe, expect, it } from "vitest";
import { firstAccessSchema } from "./firstAccessSchema";

const PHONE_MESSAGE = "Telefone deve ser um número válido";
const PASSWORDS_DIFFER_MESSAGE = "As senhas não conferem";
const valid = { email: "ana@example.test", phone: "(11) 9 8765-4321", password: "segredo1", confirmPassword: "segredo1" };

async function messageFor(values: Record<string, string>, field: string): Promise<string | undefined> {
  try {
    await firstAccessSchema().validateAt(field, values);
    return undefined;
  } catch (error) {
    return (error as Error).message;
  }
}

describe("first-access form", () => {
  it.each([
    ["phone", "(11) 9 8765-4321", undefined],
    ["phone", "(11) 9 8765-432", PHONE_MESSAGE],
    ["phone", "11987654321", PHONE_MESSAGE],
    ["phone", "(11) 98765-4321", PHONE_MESSAGE],
    ["confirmPassword", "segredo2", PASSWORDS_DIFFER_MESSAGE],
    ["confirmPassword", "segredo1", undefined],
  ])("%s = %j", async (field, value, message) => {
    expect(await messageFor({ ...valid, [field]: value }, field)).toBe(message);
  });

  it("requires every field and a valid e-mail", async () => {
    for (const field of Object.keys(valid)) expect(await messageFor({ ...valid, [field]: "" }, field)).toBeTruthy();
    expect(await messageFor({ ...valid, email: "ana@" }, "email")).toBeTruthy();
  });
});
