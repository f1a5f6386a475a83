import { ref, string } from "yup";
import { schemaWithLabels } from "../../../ui/form/schemaHelpers";

export const PHONE_PATTERN = /^\(\d{2}\) \d{1} \d{4}-\d{4}$/;
// Fixed texts, the same in every language.
const PHONE_MESSAGE = "Telefone deve ser um número válido";
const PASSWORDS_DIFFER_MESSAGE = "As senhas não conferem";

export const firstAccessSchema = () =>
  schemaWithLabels({
    email: string().required().email(),
    phone: string().required().matches(PHONE_PATTERN, PHONE_MESSAGE),
    password: string().required(),
    confirmPassword: string()
      .required()
      .oneOf([ref("password")], PASSWORDS_DIFFER_MESSAGE),
  });
