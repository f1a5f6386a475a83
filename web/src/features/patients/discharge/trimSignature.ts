/** The first and last rows holding a pixel that is not fully transparent, from RGBA data. */
export function drawnRows(data: Uint8ClampedArray, width: number, height: number): { first: number; last: number } | undefined {
  let first = -1;
  let last = -1;
  for (let row = 0; row < height; row += 1) {
    const start = row * width * 4;
    for (let column = 0; column < width; column += 1) {
      if (data[start + column * 4 + 3] !== 0) {
        if (first < 0) first = row;
        last = row;
        break;
      }
    }
  }
  return first < 0 ? undefined : { first, last };
}

/**
 * The drawing cut to its drawn rows, at the pad's full width (columns are never cut); nothing
 * when the drawing is a single row high or empty.
 */
export function trimSignatureRows(canvas: HTMLCanvasElement): HTMLCanvasElement | undefined {
  const context = canvas.getContext("2d");
  if (!context) return undefined;
  const rows = drawnRows(context.getImageData(0, 0, canvas.width, canvas.height).data, canvas.width, canvas.height);
  if (!rows || rows.first >= rows.last) return undefined;
  const trimmed = document.createElement("canvas");
  trimmed.width = canvas.width;
  trimmed.height = rows.last - rows.first + 1;
  trimmed.getContext("2d")?.drawImage(canvas, 0, rows.first, canvas.width, trimmed.height, 0, 0, canvas.width, trimmed.height);
  return trimmed;
}
