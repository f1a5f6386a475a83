import { useLayoutEffect, useRef } from "react";

/**
 * For a scrolling box whose view gets replaced by another (a record by its observations): each new
 * `view` starts at the box's top. WebKit keeps a box's offset when its content shrinks below it, so
 * a shorter view would be drawn above the box, out of reach of any swipe.
 */
export function useViewStartsAtTop<T extends HTMLElement>(view: unknown) {
  const box = useRef<T>(null);
  useLayoutEffect(() => {
    if (box.current) box.current.scrollTop = 0;
  }, [view]);
  return box;
}
