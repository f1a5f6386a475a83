import { chakra, type HTMLChakraProps } from "@chakra-ui/react";
import { yupResolver } from "@hookform/resolvers/yup";
import { Fragment, lazy, Suspense, useCallback, useMemo, useState, type BaseSyntheticEvent, type ReactNode } from "react";
import { useForm, type DefaultValues, type FieldValues, type Mode, type Resolver } from "react-hook-form";
import type { AnyObjectSchema } from "yup";
import { useDraftForm, type DraftSettings } from "../drafts/useDraftForm";
import { KeyboardPanel } from "../keyboard/KeyboardPanel";
import { useOnScreenKeyboard } from "../keyboard/useOnScreenKeyboard";
import { LoadingSpinner } from "../LoadingSpinner";
import { FinishingRules } from "./finishingRule";
import { FormContext, type FormContextValue, type FormSubmitAction } from "./formContext";
import { markDirtyByDefault } from "./setValueOptions";
import { setupValidationMessages } from "./validationMessages";

// The draft dialogs (and the full-screen dialog frame) load only for forms that can show them.
const DraftDialogs = lazy(() => import("../drafts/DraftDialogs").then((module) => ({ default: module.DraftDialogs })));

// Schema messages follow the language in force when the page loads.
setupValidationMessages();

/**
 * Scrolls the first field drawn in error state into sight: in the form's element, else anywhere (a
 * dialog of the form draws its fields in a layer of its own).
 */
function bringFirstErrorIntoSight(formElement: HTMLElement | null): void {
  const refused = '[data-scope="field"][data-part="root"][data-invalid]';
  const first = formElement?.querySelector<HTMLElement>(refused) ?? document.querySelector<HTMLElement>(refused);
  first?.scrollIntoView({ behavior: "smooth", block: "center" });
}

export interface FormProviderProps<T extends FieldValues> extends DraftSettings<T>, Omit<HTMLChakraProps<"form">, "onSubmit" | "defaultValue" | "action"> {
  formSchema?: AnyObjectSchema;
  defaultValues?: DefaultValues<T>;
  mode?: Mode;
  onSubmit?: FormSubmitAction<T>;
  shouldFocusError?: boolean;
  children?: ReactNode;
}

/**
 * A form validated by its schema, with its draft, its on-screen keyboard and its
 * dialogs. Its element's id is "form.provider" unless another is given.
 */
export function FormProvider<T extends FieldValues = FieldValues>({
  formSchema,
  defaultValues,
  mode,
  onSubmit,
  shouldFocusError = true,
  action,
  indexDBStore,
  draftId,
  getDraftFormValues,
  onCloseRedirectUrl = -1,
  onDeleteDraft,
  id = "form.provider",
  children,
  ...formProps
}: FormProviderProps<T>) {
  const form = markDirtyByDefault(
    useForm<T>({
      resolver: formSchema ? (yupResolver(formSchema) as unknown as Resolver<T>) : undefined,
      defaultValues,
      mode,
    }),
  );
  const [visible, setVisible] = useState(!indexDBStore);
  const reportHasDraft = useCallback((hasDraft: boolean) => setVisible(!hasDraft), []);
  const draftForm = useDraftForm(form, { action, indexDBStore, draftId, getDraftFormValues, onCloseRedirectUrl, onDeleteDraft }, reportHasDraft);
  const keyboard = useOnScreenKeyboard();
  const [finishingRules] = useState(() => new FinishingRules());

  const submitForm = useMemo(() => {
    const handle = form.handleSubmit(
      async (values) => {
        try {
          await onSubmit?.(values, form);
        } finally {
          keyboard.closeKeyboard();
        }
      },
      // A refused submit shows why: its first error, once drawn, is brought into sight.
      () => requestAnimationFrame(() => bringFirstErrorIntoSight(document.getElementById(id))),
    );
    // A submit that throws leaves the form as typed and not submitted successfully; the
    // failure is logged here rather than escaping as an unhandled rejection.
    return (event?: BaseSyntheticEvent) =>
      handle(event).catch((error: unknown) => console.error("Form submission failed:", error instanceof Error ? error.message : String(error)));
  }, [form, onSubmit, keyboard.closeKeyboard, id]);
  // Every way to finish (the keyboard's Enter, a scanner's Enter, the form's submit) obeys the finishing control.
  const finishForm = () => finishingRules.finishing(() => void submitForm())?.();

  const value: FormContextValue<T> = {
    form,
    draftForm,
    isRestoredForm: draftForm.isRestoredForm,
    shouldFocusError,
    onSubmit,
    onCloseRedirectUrl,
    deleteDraftForm: draftForm.deleteDraftForm,
    handleCloseForm: draftForm.handleCloseForm,
    setSkipSaveDraftDialog: draftForm.setSkipSaveDraftDialog,
    focusField: keyboard.focusField,
    closeKeyboard: keyboard.closeKeyboard,
    submitForm: () => submitForm(),
    finishingRules,
  };

  return (
    <FormContext.Provider value={value as unknown as FormContextValue}>
      <Fragment key={String(draftForm.isRestoredForm)}>
        <chakra.form
          id={id}
          noValidate
          position="relative"
          zIndex={10}
          w="full"
          mb={10}
          onSubmit={(event) => {
            event.preventDefault();
            finishForm();
          }}
          {...formProps}
        >
          {visible ? children : <LoadingSpinner full h="100vh" />}
        </chakra.form>
      </Fragment>
      <KeyboardPanel keyboard={keyboard} onEnter={finishForm} />
      {indexDBStore || draftForm.openHasDraftDialog || draftForm.openSaveDraftDialog ? (
        <Suspense fallback={null}>
          <DraftDialogs draftForm={draftForm} />
        </Suspense>
      ) : null}
    </FormContext.Provider>
  );
}
