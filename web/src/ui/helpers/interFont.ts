// The kiosk has no Inter installed: the page ships the variable face (Latin and Latin
// Extended, which Portuguese, Spanish and English need) and serves it from its own origin.
import latinExtUrl from "@fontsource-variable/inter/files/inter-latin-ext-wght-normal.woff2?url";
import latinUrl from "@fontsource-variable/inter/files/inter-latin-wght-normal.woff2?url";

const FACES = [
  {
    url: latinUrl,
    unicodeRange:
      "U+0000-00FF,U+0131,U+0152-0153,U+02BB-02BC,U+02C6,U+02DA,U+02DC,U+0304,U+0308,U+0329,U+2000-206F,U+20AC,U+2122,U+2191,U+2193,U+2212,U+2215,U+FEFF,U+FFFD",
  },
  {
    url: latinExtUrl,
    unicodeRange:
      "U+0100-02BA,U+02BD-02C5,U+02C7-02CC,U+02CE-02D7,U+02DD-02FF,U+0304,U+0308,U+0329,U+1D00-1DBF,U+1E00-1E9F,U+1EF2-1EFF,U+2020,U+20A0-20AB,U+20AD-20C4,U+2113,U+2C60-2C7F,U+A720-A7FF",
  },
];

/** Adds the Inter faces to the document once; the browser fetches each only when a text needs it. */
export function registerInterFont(doc: Document = document): void {
  if (!doc.fonts || [...doc.fonts].some((face) => face.family === "Inter")) return;
  for (const { url, unicodeRange } of FACES) {
    doc.fonts.add(new FontFace("Inter", `url(${url}) format("woff2")`, { weight: "100 900", style: "normal", display: "swap", unicodeRange }));
  }
}

const faceRule = ({ url, unicodeRange }: (typeof FACES)[number]) =>
  `@font-face { font-family: Inter; src: url(${url}) format("woff2"); font-weight: 100 900; font-style: normal; font-display: swap; unicode-range: ${unicodeRange}; }`;

/**
 * Gives another document of ours (a frame laid out for printing) the same Inter faces, as style
 * rules, so they travel with its markup wherever it is laid out again, and resolves once the faces
 * its text needs have loaded. A face that cannot load leaves its text in the fallback face.
 */
export async function copyInterFont(doc: Document): Promise<void> {
  const style = doc.createElement("style");
  style.textContent = FACES.map(faceRule).join("\n");
  doc.head.append(style);
  await doc.fonts?.load("16px Inter", doc.body?.textContent || " ").catch(() => []);
}
