/** CPF: the 11-digit number that identifies a patient; stored as digits only. */
export const CPF_DIGITS = 11;

export function onlyDigits(text: string | null | undefined): string {
  return (text ?? "").replace(/\D/g, "");
}

/** Any 11 digits count as a CPF: the kiosk computes no check digits. */
export function isValidCpf(text: string | null | undefined): boolean {
  return onlyDigits(text).length === CPF_DIGITS;
}

/** "000.000.000-00", as far as the digits go (a 12th digit and beyond are dropped). */
export function formatCpf(text: string | null | undefined): string {
  const digits = onlyDigits(text).slice(0, CPF_DIGITS);
  return digits
    .replace(/^(\d{3})(\d)/, "$1.$2")
    .replace(/^(\d{3})\.(\d{3})(\d)/, "$1.$2.$3")
    .replace(/(\d{3})(\d{1,2})$/, (whole, head: string, tail: string) => (digits.length > 9 ? `${head}-${tail}` : whole));
}
