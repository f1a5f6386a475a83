/** Letter case of one word, as the interpolation formats and the screens write it. */
export function capitalize(value: unknown): string {
  if (typeof value !== "string") return "";
  return value.charAt(0).toUpperCase() + value.slice(1).toLowerCase();
}

export function lowerFirst(value: unknown): string {
  if (typeof value !== "string") return "";
  return value.charAt(0).toLocaleLowerCase() + value.slice(1);
}
