import { useCallback, useContext, useEffect, useState } from "react";
import { useFormContext } from "../../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../../ui/form/setValueOptions";
import { StepperContext } from "../../../../ui/wizard/stepperContext";
import type { KitFormValues, KitItemFormValues } from "../forms/formValues";
import { KIT_ITEM_SCHEMA } from "../forms/registrationSchemas";
import { finishedKitItems, meetsKitMinimum } from "./kitItemRules";

/**
 * The editing state of a kit's items over the form's `kitItems`: one item at a time goes
 * through its code, fields, photo and confirmation, then counts as finished. Works inside a
 * wizard (its footer follows the item) and without one.
 */
export function useKitItemsEditor() {
  const { form } = useFormContext<KitFormValues>();
  const stepper = useContext(StepperContext);
  const getFinishedItems = useCallback(() => finishedKitItems(form.getValues("kitItems")), [form]);
  const [finishedItems, setFinishedItems] = useState<KitItemFormValues[]>(getFinishedItems);
  const [indexItem, setIndexItem] = useState(finishedItems.length);
  const [openQRCodeDialog, setOpenQRCodeDialog] = useState(true);
  const [openPhotoDialog, setOpenPhotoDialog] = useState(false);
  const [openSuccessDialog, setOpenSuccessDialog] = useState(false);
  const [canProceed, setCanProceed] = useState(() => meetsKitMinimum(finishedItems));
  const fieldName = `kitItems.${indexItem}`;
  const current = form.watch(fieldName as never) as unknown as KitItemFormValues | undefined;
  // The form changes its values in place: the item is checked anew on every render.
  const isValidForm = KIT_ITEM_SCHEMA.isValidSync(current ?? {});

  const refreshFinishedItems = useCallback(() => {
    const finished = getFinishedItems();
    form.setValue("kitItems", finished, DEFAULT_SET_VALUE_OPTIONS);
    setFinishedItems(finished);
  }, [form, getFinishedItems]);

  const triggerIndexChange = useCallback(() => {
    const path = `${fieldName}.isPackage` as never;
    form.setValue(path, ((form.getValues(path) as unknown) === true) as never, { shouldDirty: false });
    void form.trigger(fieldName as never);
  }, [form, fieldName]);

  const triggerCheckCanProceed = useCallback(() => setCanProceed(meetsKitMinimum(finishedItems)), [finishedItems]);

  useEffect(() => setIndexItem(finishedItems.length), [finishedItems]);
  useEffect(() => setCanProceed(meetsKitMinimum(finishedItems)), [openQRCodeDialog, finishedItems]);

  const goOnWithItem = useCallback(
    (setLabel: boolean) => {
      setOpenQRCodeDialog(false);
      if (!stepper) return;
      if (setLabel) stepper.setNextLabel("next");
      stepper.setHandlePrevAction(() => setOpenQRCodeDialog(true));
      stepper.setHandleNextAction(() => setOpenPhotoDialog(true));
    },
    [stepper],
  );

  const handleReadQRCode = useCallback(() => goOnWithItem(true), [goOnWithItem]);

  const continueWithoutQRCode = useCallback(() => {
    form.resetField(`${fieldName}.barcode` as never);
    goOnWithItem(false);
  }, [form, fieldName, goOnWithItem]);

  const reopenQRCodeDialog = useCallback(() => {
    // A finished item keeps its code: only the new item's reading is dropped.
    if (indexItem >= getFinishedItems().length) form.resetField(`${fieldName}.barcode` as never);
    setIndexItem(getFinishedItems().length);
    setOpenQRCodeDialog(true);
  }, [form, fieldName, indexItem, getFinishedItems]);

  const handleFinishCreation = useCallback(() => {
    form.setValue(`${fieldName}.isFinished` as never, true as never, DEFAULT_SET_VALUE_OPTIONS);
    refreshFinishedItems();
    setOpenQRCodeDialog(true);
    setOpenPhotoDialog(false);
    setOpenSuccessDialog(false);
  }, [form, fieldName, refreshFinishedItems]);

  const handleEditCreation = useCallback((position: number) => setIndexItem(position), []);

  const handleNextStep = useCallback(() => {
    form.setValue("kitItems", getFinishedItems(), DEFAULT_SET_VALUE_OPTIONS);
    stepper?.goToNextStep();
  }, [form, getFinishedItems, stepper]);

  return {
    openQRCodeDialog,
    setOpenQRCodeDialog,
    openPhotoDialog,
    setOpenPhotoDialog,
    openSuccessDialog,
    setOpenSuccessDialog,
    canProceed,
    finishedItems,
    fieldName,
    indexItem,
    setIndexItem,
    isValidForm,
    getFinishedItems,
    refreshFinishedItems,
    triggerIndexChange,
    triggerCheckCanProceed,
    handleReadQRCode,
    continueWithoutQRCode,
    reopenQRCodeDialog,
    handleFinishCreation,
    handleEditCreation,
    handleNextStep,
  };
}

export type KitItemsEditor = ReturnType<typeof useKitItemsEditor>;
