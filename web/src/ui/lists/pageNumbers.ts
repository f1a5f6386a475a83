/** Page numbers to offer around the current one; 0 stands for a gap. */
export function pageNumbers(page: number, pageCount: number, siblings = 1): number[] {
  const last = Math.max(1, pageCount);
  const shown = new Set<number>([1, last]);
  for (let p = page - siblings; p <= page + siblings; p += 1) if (p >= 1 && p <= last) shown.add(p);
  const sorted = [...shown].sort((a, b) => a - b);
  const out: number[] = [];
  sorted.forEach((p, index) => {
    if (index > 0 && p - sorted[index - 1] > 1) out.push(0);
    out.push(p);
  });
  return out;
}
