import { useCallback, useEffect, useRef, useState } from "react";

export const HIGHLIGHT_MS = 4000;

/** One highlight flag per item, each switched off 4 s after it was set. */
export function useItemAnimations(count: number) {
  const [flags, setFlags] = useState<boolean[]>(() => Array(count).fill(false));
  const timers = useRef(new Map<number, ReturnType<typeof setTimeout>>());

  const cancel = useCallback((index: number) => {
    clearTimeout(timers.current.get(index));
    timers.current.delete(index);
  }, []);
  const setFlag = useCallback((index: number, on: boolean) => {
    setFlags((current) => {
      if (current[index] === on) return current;
      const next = [...current];
      next[index] = on;
      return next;
    });
  }, []);

  const stop = useCallback(
    (index: number) => {
      cancel(index);
      setFlag(index, false);
    },
    [cancel, setFlag],
  );
  const start = useCallback(
    (index: number) => {
      cancel(index);
      setFlag(index, true);
      timers.current.set(
        index,
        setTimeout(() => {
          timers.current.delete(index);
          setFlag(index, false);
        }, HIGHLIGHT_MS),
      );
    },
    [cancel, setFlag],
  );
  const stopAll = useCallback(() => {
    timers.current.forEach((timer) => clearTimeout(timer));
    timers.current.clear();
    setFlags((current) => current.map(() => false));
  }, []);
  const startAll = useCallback(() => {
    for (let index = 0; index < count; index += 1) start(index);
  }, [count, start]);

  useEffect(() => {
    setFlags(Array(count).fill(false));
    const pending = timers.current;
    return () => {
      pending.forEach((timer) => clearTimeout(timer));
      pending.clear();
    };
  }, [count]);

  return { animated: flags, start, stop, stopAll, startAll };
}
