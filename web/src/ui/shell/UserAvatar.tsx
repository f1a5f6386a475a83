import { Avatar } from "@chakra-ui/react";
import { imageUrl } from "../helpers/images";

/** Initials of a name: first letters of its first and last words. */
export function initialsOf(name?: string): string {
  const words = (name ?? "").trim().split(/\s+/).filter(Boolean);
  if (words.length === 0) return "";
  const first = words[0][0] ?? "";
  const last = words.length > 1 ? (words[words.length - 1][0] ?? "") : "";
  return `${first}${last}`.toUpperCase();
}

/** The signed-in user's round photo, or the initials of the name without one. */
export function UserAvatar({
  name,
  photo,
  size = "xl",
  colorPalette = "primary",
}: {
  name?: string;
  photo?: string | null;
  size?: "md" | "lg" | "xl" | "2xl";
  colorPalette?: string;
}) {
  return (
    <Avatar.Root size={size} colorPalette={colorPalette} data-testid="user-avatar">
      <Avatar.Fallback>{initialsOf(name)}</Avatar.Fallback>
      {photo ? <Avatar.Image src={imageUrl(photo)} alt={name ?? ""} /> : null}
    </Avatar.Root>
  );
}
