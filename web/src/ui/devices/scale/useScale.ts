import { useCallback, useEffect, useRef, useState } from "react";
import { getScaleWeight, isScalePortAvailable, tareScale } from "./scaleCommands";
import { judgeRemoval } from "./tolerance";

export const REMOVAL_POLL_MS = 1500;

export interface UseScaleOptions {
  /** Tolerance of the removal check. */
  scalePrecision: number;
  /** After a positive reading, watch the scale until the load is taken off. */
  needToRemove?: boolean;
  /** Probe the port before the first reading. */
  needToInitialize?: boolean;
  /** Shortest time a non-zero reading may take, in milliseconds. */
  minInterval?: number;
  onWeight?: (weight: number) => void;
  onTare?: () => void;
  onWeightFinish?: () => void;
}

export interface ScaleState {
  weight: number;
  isLoading: boolean;
  isWeightFinished: boolean;
  needToPlaceOnScale: boolean;
  needToTare: boolean;
  wasTared: boolean;
  hasScaleError: boolean;
}

export interface UseScaleResult extends ScaleState {
  handleFetchWeight: () => Promise<void>;
  handleRemoveFromScale: () => void;
  handleTare: () => Promise<void>;
  handleResetTare: () => void;
}

const sleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** Drives the scale commands and turns their answers into what a screen shows. */
export function useScale({
  scalePrecision,
  needToRemove = false,
  needToInitialize = true,
  minInterval,
  onWeight,
  onTare,
  onWeightFinish,
}: UseScaleOptions): UseScaleResult {
  const [weight, setWeight] = useState(0);
  const [isLoading, setIsLoading] = useState(false);
  const [isWeightFinished, setIsWeightFinished] = useState(false);
  const [needToPlaceOnScale, setNeedToPlaceOnScale] = useState(false);
  const [needToTare, setNeedToTare] = useState(false);
  const [wasTared, setWasTared] = useState(false);
  const [hasScaleError, setHasScaleError] = useState(false);

  // Callers pass fresh closures on every render; the commands' answers call the latest ones.
  const handlers = useRef({ onWeight, onTare, onWeightFinish });
  handlers.current = { onWeight, onTare, onWeightFinish };
  const mounted = useRef(true);
  // Each removal watch has its own number; a newer watch, an error or unmounting ends the older.
  const watch = useRef(0);

  const fail = useCallback(() => {
    if (!mounted.current) return;
    watch.current += 1;
    setIsLoading(false);
    setHasScaleError(true);
  }, []);

  const handleFetchWeight = useCallback(async () => {
    setIsLoading(true);
    setHasScaleError(false);
    const started = Date.now();
    let reading: number;
    try {
      reading = await getScaleWeight(false);
    } catch {
      fail();
      return;
    }
    const elapsed = Date.now() - started;
    if (minInterval && reading !== 0 && elapsed < minInterval) await sleep(minInterval - elapsed);
    if (!mounted.current) return;
    setIsLoading(false);
    setHasScaleError(false);
    if (reading < 0) {
      setNeedToTare(true);
      return;
    }
    if (reading === 0) setNeedToPlaceOnScale(true);
    else setWeight(reading);
    handlers.current.onWeight?.(reading);
  }, [fail, minInterval]);

  const referenceRef = useRef(0);
  referenceRef.current = weight;

  const handleRemoveFromScale = useCallback(() => {
    const id = ++watch.current;
    const reference = referenceRef.current;
    setHasScaleError(false);
    const alive = () => mounted.current && watch.current === id;
    // Each poll waits for the previous answer: a slow reading never overlaps the next one,
    // which the native side would refuse (the port is already open) as a connection error.
    const poll = async () => {
      while (alive()) {
        await sleep(REMOVAL_POLL_MS);
        if (!alive()) return;
        setIsLoading(true);
        let reading: number;
        try {
          reading = await getScaleWeight(true);
        } catch {
          if (alive()) fail();
          return;
        }
        if (!alive()) return;
        const outcome = judgeRemoval(reference, reading, scalePrecision);
        if (outcome === "still-on") continue;
        const removed = outcome === "removed";
        setIsWeightFinished(removed);
        setNeedToTare(!removed);
        setIsLoading(false);
        watch.current += 1;
        if (removed) handlers.current.onWeightFinish?.();
        return;
      }
    };
    void poll();
  }, [fail, scalePrecision]);

  const handleTare = useCallback(async () => {
    setIsLoading(true);
    try {
      await tareScale();
    } catch {
      fail();
      return;
    }
    if (!mounted.current) return;
    setIsLoading(false);
    setWasTared(true);
    setWeight(0);
    handlers.current.onTare?.();
  }, [fail]);

  const handleResetTare = useCallback(() => {
    setNeedToTare(false);
    setWasTared(false);
    void handleFetchWeight();
  }, [handleFetchWeight]);

  useEffect(() => {
    mounted.current = true;
    let cancelled = false;
    const start = async () => {
      if (needToInitialize) {
        setIsLoading(true);
        try {
          // Either answer leads on: the reading itself tells whether the scale is there.
          await isScalePortAvailable();
        } catch {
          fail();
          return;
        }
      }
      if (!cancelled) await handleFetchWeight();
    };
    void start();
    return () => {
      cancelled = true;
      mounted.current = false;
      watch.current += 1;
    };
    // Once per mount: later option changes do not start the scale again.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => {
    if (weight > 0 && !needToTare && needToRemove) handleRemoveFromScale();
    // Only a new weight starts a watch.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [weight]);

  return {
    weight,
    isLoading,
    isWeightFinished,
    needToPlaceOnScale,
    needToTare,
    wasTared,
    hasScaleError,
    handleFetchWeight,
    handleRemoveFromScale,
    handleTare,
    handleResetTare,
  };
}
