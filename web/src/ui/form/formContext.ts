import { createContext, useContext } from "react";
import type { FieldValues, UseFormReturn } from "react-hook-form";
import type { KeyboardLayout } from "../keyboard/layouts";
import type { DraftFormState } from "../drafts/useDraftForm";
import type { FinishingRules } from "./finishingRule";

export type FormSubmitAction<T extends FieldValues = FieldValues> = (values: T, form: UseFormReturn<T>) => unknown;

export interface FormContextValue<T extends FieldValues = FieldValues> {
  form: UseFormReturn<T>;
  draftForm: DraftFormState;
  isRestoredForm: boolean;
  shouldFocusError: boolean;
  onSubmit?: FormSubmitAction<T>;
  onCloseRedirectUrl: string | number;
  deleteDraftForm: () => Promise<void>;
  handleCloseForm: () => void;
  setSkipSaveDraftDialog: (skip: boolean) => void;
  focusField: (name: string, layout?: KeyboardLayout) => void;
  closeKeyboard: () => void;
  /** Validates and submits the form, as its submit event does. */
  submitForm: () => Promise<void>;
  /** What the form's finishing control allows (`useFinishingRule`): the keyboard's Enter and the submit event obey it. */
  finishingRules: FinishingRules;
}

export const FormContext = createContext<FormContextValue | undefined>(undefined);

export function useFormContext<T extends FieldValues = FieldValues>(): FormContextValue<T> {
  const value = useContext(FormContext);
  if (!value) throw new Error("useFormContext must be used within a FormProvider");
  return value as unknown as FormContextValue<T>;
}
