/**
 * Scrolls the box a person scrolls the element in (the nearest with overflow auto or scroll) so the
 * element starts at its top. Boxes that hide their overflow are left alone: scrolled, they would hold
 * their content where no finger can scroll it back.
 */
export function scrollToTopOfScrollBox(element: HTMLElement | null) {
  for (let box = element?.parentElement ?? null; box && box !== document.body; box = box.parentElement) {
    const { overflowY } = getComputedStyle(box);
    if (overflowY !== "auto" && overflowY !== "scroll") continue;
    box.scrollTop += (element as HTMLElement).getBoundingClientRect().top - box.getBoundingClientRect().top;
    return;
  }
}
