import { getTotemConfigValue } from "../../app/config/totemConfigStore";
import { isBase64Image } from "./text";

export const IMAGE_PLACEHOLDER = "/img/logo-placeholder.png";

/** Address of a stored image: our own "/img/" assets and base64 images as they are, uploads under the server. */
export function imageUrl(path?: string | null, allowBase64 = true): string {
  if (!path) return "";
  if (path.startsWith("/img/") || (allowBase64 && isBase64Image(path))) return path;
  const server = getTotemConfigValue("serverAddress") ?? "";
  return `${server}/uploads/${path.replace(/\\/g, "/")}`;
}

export function imageOrPlaceholder(path?: string | null, placeholder = IMAGE_PLACEHOLDER): string {
  return path ? imageUrl(path) : placeholder;
}

export async function imageToDataUrl(path: string): Promise<string> {
  const response = await fetch(imageUrl(path));
  if (!response.ok) throw new Error(`Could not fetch image (${response.status})`);
  const blob = await response.blob();
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error("Could not read image"));
    reader.readAsDataURL(blob);
  });
}

export function isImageFile(name: string): boolean {
  return /\.(jpe?g|png|gif|bmp|webp)$/i.test(name);
}
