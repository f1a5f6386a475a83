import { useContext, useLayoutEffect, useRef } from "react";
import { FormContext } from "./formContext";

/**
 * What a form's finishing control says about finishing now: `refused` is what greys it; `finish`,
 * when it does something else than submitting the form, is what a press on it does.
 */
export interface FinishingRule {
  refused: boolean;
  finish?: () => void;
}

/** The finishing rules of one form's controls on screen, each held under the control that set it. */
export class FinishingRules {
  private readonly rules = new Map<object, FinishingRule>();

  hold(owner: object, rule: FinishingRule): void {
    this.rules.set(owner, rule);
  }

  release(owner: object): void {
    this.rules.delete(owner);
  }

  /**
   * How the form finishes now: not at all while a control refuses, else by the action of the
   * control that has one, else by submitting the form.
   */
  finishing(submit: () => void): (() => void) | undefined {
    const rules = Array.from(this.rules.values());
    if (rules.some((rule) => rule.refused)) return undefined;
    return rules.find((rule) => rule.finish)?.finish ?? submit;
  }
}

/**
 * Makes a control the finishing control of the form it stands in: the keyboard's Enter, a code
 * scanner's Enter and the form's submit run what the control runs, and nothing while it is greyed.
 * Outside a form it does nothing.
 */
export function useFinishingRule(rule: FinishingRule): void {
  const rules = useContext(FormContext)?.finishingRules;
  const owner = useRef({}).current;
  // Held before the browser paints, so an Enter tapped on what is drawn meets the rule drawn with it.
  useLayoutEffect(() => {
    rules?.hold(owner, rule);
  });
  useLayoutEffect(() => () => rules?.release(owner), [rules, owner]);
}
