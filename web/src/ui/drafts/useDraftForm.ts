import { useCallback, useEffect, useRef, useState } from "react";
import type { FieldValues, UseFormReturn } from "react-hook-form";
import { useLocation, useNavigate, useParams } from "react-router";
import { FormAction } from "./FormAction";
import { draftKey, isDraft, isWorthADraft, stableJson, type FormDraft } from "./draftRules";
import type { DraftStore } from "./draftStores";

export const DRAFT_SAVE_INTERVAL_MS = 5000;

/** Why a screen's own draft deletion is called. */
export type DraftDeletionReason = "close-draft-deletion" | "close-discard";

export interface DraftSettings<T extends FieldValues> {
  action?: FormAction;
  indexDBStore?: DraftStore;
  /** Keeps the draft apart from the same action's other forms where the route carries no id. */
  draftId?: string;
  getDraftFormValues?: (form: UseFormReturn<T>) => Record<string, unknown>;
  /** Where closing goes: a path, or a number of history entries (default one back). */
  onCloseRedirectUrl?: string | number;
  /** Replaces the removal of the draft when the user begins anew or discards. */
  onDeleteDraft?: (reason: DraftDeletionReason) => void | Promise<void>;
}

export interface DraftFormState {
  isRestoredForm: boolean;
  openHasDraftDialog: boolean;
  openSaveDraftDialog: boolean;
  setOpenSaveDraftDialog: (open: boolean) => void;
  draftStep: number;
  setDraftStep: (step: number) => void;
  restoreDraftForm: () => void;
  handleDraftDeletion: () => Promise<void>;
  deleteDraftForm: () => Promise<void>;
  handleCloseForm: () => void;
  closeAndSave: () => void;
  closeAndDiscard: () => void;
  setSkipSaveDraftDialog: (skip: boolean) => void;
  action: FormAction;
}

/**
 * Keeps a draft of a form's values in its store: read when the form opens, saved every
 * 5 s and whenever the set of changed fields changes, removed on success or discard.
 * Store failures are swallowed: the form goes on without its draft.
 */
export function useDraftForm<T extends FieldValues>(
  form: UseFormReturn<T>,
  { action = FormAction.DEFAULT, indexDBStore, draftId, getDraftFormValues, onCloseRedirectUrl = -1, onDeleteDraft }: DraftSettings<T>,
  reportHasDraft: (hasDraft: boolean) => void,
): DraftFormState {
  const { id: routeId } = useParams();
  const location = useLocation();
  const navigate = useNavigate();
  const key = draftKey(action, draftId ?? routeId);
  const draftDialogDisabled = !!(location.state as { disableDraftDialog?: boolean } | null)?.disableDraftDialog;

  const [isRestoredForm, setIsRestoredForm] = useState(false);
  const [openHasDraftDialog, setOpenHasDraftDialog] = useState(false);
  const [openSaveDraftDialog, setOpenSaveDraftDialog] = useState(false);
  const storedDraft = useRef<FormDraft | undefined>(undefined);
  const draftStep = useRef(0);
  const hasDraftDialogOpen = useRef(false);
  const skipSaveDraftDialog = useRef(false);
  const timer = useRef<ReturnType<typeof setInterval> | undefined>(undefined);
  const settings = useRef({ getDraftFormValues, onDeleteDraft, reportHasDraft });
  settings.current = { getDraftFormValues, onDeleteDraft, reportHasDraft };

  const currentValues = useCallback((): Record<string, unknown> => {
    const convert = settings.current.getDraftFormValues;
    return convert ? convert(form) : (form.getValues() as Record<string, unknown>);
  }, [form]);

  const passesSaveRule = useCallback(() => !!indexDBStore && isWorthADraft(currentValues(), form.formState.defaultValues), [indexDBStore, currentValues, form]);

  const saveDraft = useCallback((): Promise<unknown> => {
    if (!indexDBStore || !passesSaveRule()) return Promise.resolve();
    const record: FormDraft = { ...currentValues(), draftStep: draftStep.current };
    return indexDBStore.setItem(key, record).catch(() => undefined);
  }, [indexDBStore, passesSaveRule, currentValues, key]);

  const stopSaving = useCallback(() => {
    if (timer.current !== undefined) clearInterval(timer.current);
    timer.current = undefined;
  }, []);

  const removeDraft = useCallback(async () => {
    if (!indexDBStore) return;
    await indexDBStore.removeItem(key).catch(() => undefined);
  }, [indexDBStore, key]);

  const deleteDraftForm = useCallback(async () => {
    stopSaving();
    await removeDraft();
  }, [stopSaving, removeDraft]);

  // Opening: look for a stored draft once per store and key.
  useEffect(() => {
    if (!indexDBStore || draftDialogDisabled) {
      settings.current.reportHasDraft(false);
      return;
    }
    let cancelled = false;
    indexDBStore
      .getItem<FormDraft>(key)
      .catch(() => null)
      .then((record) => {
        if (cancelled) return;
        if (isDraft(record)) {
          storedDraft.current = record;
          draftStep.current = typeof record.draftStep === "number" ? record.draftStep : 0;
          hasDraftDialogOpen.current = true;
          setOpenHasDraftDialog(true);
          settings.current.reportHasDraft(true);
        } else {
          settings.current.reportHasDraft(false);
        }
      });
    return () => {
      cancelled = true;
    };
  }, [indexDBStore, key, draftDialogDisabled]);

  // One save at mount, then every 5 s while the form is open.
  useEffect(() => {
    if (!indexDBStore) return;
    void saveDraft();
    timer.current = setInterval(() => void saveDraft(), DRAFT_SAVE_INTERVAL_MS);
    return stopSaving;
  }, [indexDBStore, saveDraft, stopSaving]);

  // A save each time a field first differs from its default or returns to it.
  const dirtyFieldsJson = stableJson(form.formState.dirtyFields);
  const lastDirtyJson = useRef(dirtyFieldsJson);
  useEffect(() => {
    if (lastDirtyJson.current === dirtyFieldsJson) return;
    lastDirtyJson.current = dirtyFieldsJson;
    void saveDraft();
  }, [dirtyFieldsJson, saveDraft]);

  const restoreDraftForm = useCallback(() => {
    const record = storedDraft.current ?? {};
    for (const [name, value] of Object.entries(record)) {
      form.setValue(name as never, value as never, { shouldDirty: false });
    }
    hasDraftDialogOpen.current = false;
    setOpenHasDraftDialog(false);
    setIsRestoredForm(true);
    settings.current.reportHasDraft(false);
  }, [form]);

  const discard = useCallback(
    async (reason: DraftDeletionReason) => {
      const own = settings.current.onDeleteDraft;
      if (own) await own(reason);
      else await deleteDraftForm();
    },
    [deleteDraftForm],
  );

  const handleDraftDeletion = useCallback(async () => {
    await discard("close-draft-deletion");
    storedDraft.current = undefined;
    // Beginning anew starts at the first step: the abandoned draft's step goes with its values.
    draftStep.current = 0;
    hasDraftDialogOpen.current = false;
    setOpenHasDraftDialog(false);
    settings.current.reportHasDraft(false);
  }, [discard]);

  const leave = useCallback(() => {
    if (typeof onCloseRedirectUrl === "number") void navigate(onCloseRedirectUrl);
    else void navigate(onCloseRedirectUrl);
  }, [navigate, onCloseRedirectUrl]);

  const closeAndSave = useCallback(() => {
    void saveDraft();
    setOpenSaveDraftDialog(false);
    leave();
  }, [saveDraft, leave]);

  const closeAndDiscard = useCallback(() => {
    setOpenSaveDraftDialog(false);
    void discard("close-discard").then(leave);
  }, [discard, leave]);

  const handleCloseForm = useCallback(() => {
    if (!skipSaveDraftDialog.current && passesSaveRule()) {
      setOpenSaveDraftDialog(true);
      return;
    }
    void discard("close-discard").then(leave);
  }, [passesSaveRule, discard, leave]);

  // A step forward is stored at once; a step back waits for the next save, so the stored step is
  // never lowered by the move itself. The step is written with the values the form holds now:
  // re-writing the stored record could put older values back over a save that landed in between.
  const setDraftStep = useCallback(
    (step: number) => {
      if (!indexDBStore || hasDraftDialogOpen.current) return;
      draftStep.current = step;
      void indexDBStore
        .getItem<FormDraft>(key)
        .catch(() => null)
        .then((record) => {
          const storedStep = isDraft(record) && typeof record.draftStep === "number" ? record.draftStep : 0;
          if (isDraft(record) && storedStep < step && draftStep.current === step) return saveDraft();
        });
    },
    [indexDBStore, key, saveDraft],
  );

  const setSkipSaveDraftDialog = useCallback((skip: boolean) => {
    skipSaveDraftDialog.current = skip;
  }, []);

  return {
    isRestoredForm,
    openHasDraftDialog,
    openSaveDraftDialog,
    setOpenSaveDraftDialog,
    draftStep: draftStep.current,
    setDraftStep,
    restoreDraftForm,
    handleDraftDeletion,
    deleteDraftForm,
    handleCloseForm,
    closeAndSave,
    closeAndDiscard,
    setSkipSaveDraftDialog,
    action,
  };
}
