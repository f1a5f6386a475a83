import { Grid } from "@chakra-ui/react";
import { FilePen, Plus, QrCode, Camera } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { t } from "../../../app/i18n/t";
import { ActionButton } from "../../../ui/buttons/ActionButton";
import { SuccessAnimation } from "../../../ui/animations/animatedIcons";
import { useFormContext } from "../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { SuccessTitleBlock } from "../../../ui/titles/TitleBlock";
import { Stepper } from "../../../ui/wizard/Stepper";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { RegistrationQrStep } from "../registration/code/RegistrationQrStep";
import { creationTexts } from "../registration/creationTexts";
import { KitItemFormFields } from "../registration/kit-items/KitItemFormFields";
import { useKitItemsEditor, type KitItemsEditor } from "../registration/kit-items/useKitItemsEditor";
import { MaterialPhotoStep } from "../registration/steps/MaterialPhotoStep";

function NewItemCodeStep({ editor }: { editor: KitItemsEditor }) {
  const { form } = useFormContext();
  const { goToNextStep } = useStepperContext();
  const { fieldName } = editor;
  useEffect(() => {
    form.setValue(fieldName, undefined, DEFAULT_SET_VALUE_OPTIONS);
  }, [form, fieldName]);
  const withoutCode = () => {
    form.setValue(`${fieldName}.barcode`, null, DEFAULT_SET_VALUE_OPTIONS);
    goToNextStep();
  };
  return (
    <RegistrationQrStep
      key={fieldName}
      materialType="KIT_ITEM"
      fieldName={`${fieldName}.barcode`}
      withoutQRCodeLabel="qrcode:registerWithoutQrCode"
      continueWithoutQRCode={withoutCode}
      // A code in use leaves the wizard where it is: the next code can be read at once.
      onClose="resume"
    />
  );
}

function NewItemFieldsStep({ editor }: { editor: KitItemsEditor }) {
  const { setIsNextButtonDisabled, goToPrevStep, setHandlePrevAction } = useStepperContext();
  const { triggerIndexChange, isValidForm, fieldName } = editor;
  useEffect(() => {
    triggerIndexChange();
    setHandlePrevAction(goToPrevStep);
  }, [triggerIndexChange, setHandlePrevAction, goToPrevStep]);
  useEffect(() => setIsNextButtonDisabled(!isValidForm), [isValidForm, setIsNextButtonDisabled]);
  return (
    <Grid templateColumns={{ base: "1fr", xl: "1fr 1fr" }} columnGap="8" w="full" px={{ base: 8, lg: 16 }} data-testid="kit-item-fields">
      <KitItemFormFields key={fieldName} fieldName={fieldName} />
    </Grid>
  );
}

function NewItemDoneStep({ editor, onClose }: { editor: KitItemsEditor; onClose: () => void }) {
  const { setPrevLabel, setNextLabel, setHandlePrevAction, setHandleNextAction, setIsPrevButtonDisabled, setStep } = useStepperContext();
  const { handleFinishCreation } = editor;
  useEffect(() => {
    handleFinishCreation();
    setPrevLabel(t("action:addAnother", { label: "item" }));
    setIsPrevButtonDisabled(false);
    setHandlePrevAction(() => setStep(0));
    setNextLabel("backAndFinish");
    setHandleNextAction(onClose);
    // Once per visit of the final step.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  const texts = creationTexts("item");
  return (
    <SuccessTitleBlock title={texts.title} animatedIcon={<SuccessAnimation />}>
      {texts.message}
    </SuccessTitleBlock>
  );
}

function NewItemWizard({ onClose }: { onClose: () => void }) {
  const editor = useKitItemsEditor();
  const { fieldName } = editor;
  const steps = useMemo(
    () => [
      { title: t("step:common:qrCode"), icon: <QrCode />, component: <NewItemCodeStep editor={editor} /> },
      { title: t("step:common:register"), icon: <FilePen />, component: <NewItemFieldsStep editor={editor} /> },
      { title: t("step:common:photo"), icon: <Camera />, component: <MaterialPhotoStep materialType="ITEM" fieldName={`${fieldName}.photo`} /> },
      { component: <NewItemDoneStep editor={editor} onClose={onClose} /> },
    ],
    // The steps follow the editor's current item.
    [editor, fieldName, onClose],
  );
  return <Stepper steps={steps} onClose={onClose} data-testid="add-kit-item-wizard" />;
}

/** "Adicionar novo Item": a wizard over a new item at the end of the kit's list (code, fields, photo, done). */
export function AddKitItemDialog({ onClose }: { onClose: () => void }) {
  const [open, setOpen] = useState(false);
  const close = useMemo(
    () => () => {
      setOpen(false);
      onClose();
    },
    [onClose],
  );
  return (
    <>
      <ActionButton flex="none" minW="60" onClick={() => setOpen(true)} data-testid="add-kit-item">
        <Plus />
        {t("action:addNew", { label: "item" })}
      </ActionButton>
      {open ? <NewItemWizard onClose={close} /> : null}
    </>
  );
}
