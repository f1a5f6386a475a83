import { Grid } from "@chakra-ui/react";
import { useEffect } from "react";
import { t } from "../../../../app/i18n/t";
import { FooterLabel } from "../../../../ui/dialogs/footerSlots";
import { FullScreenDialog } from "../../../../ui/dialogs/FullScreenDialog";
import { SuccessDialog } from "../../../../ui/dialogs/StatusDialogs";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { RegistrationQrStep } from "../code/RegistrationQrStep";
import { MaterialPhotoStep } from "../steps/MaterialPhotoStep";
import { FinishedKitItemList } from "./FinishedKitItemList";
import { KitItemFormFields } from "./KitItemFormFields";
import { KitItemsCountCaption } from "./KitItemsCountCaption";
import { useKitItemsEditor } from "./useKitItemsEditor";
import { creationTexts } from "../creationTexts";

/** The kit's items one by one: code (or none), fields, photo and confirmation, then the next. */
export function KitItemsStep() {
  const editor = useKitItemsEditor();
  const { setNextLabel, setPrevLabel, setHandlePrevAction, setHandleNextAction, setIsNextButtonDisabled, goToPrevStep } = useStepperContext();
  const { openQRCodeDialog, openPhotoDialog, openSuccessDialog, isValidForm, finishedItems, indexItem, fieldName, canProceed } = editor;
  const { triggerIndexChange, triggerCheckCanProceed } = editor;
  const finishedCount = finishedItems.length;

  useEffect(() => {
    if (!openQRCodeDialog && !openPhotoDialog && !openSuccessDialog) setIsNextButtonDisabled(!isValidForm);
    triggerIndexChange();
    triggerCheckCanProceed();
    // Runs when a dialog opens or closes, or the item's validity changes.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [openQRCodeDialog, openPhotoDialog, openSuccessDialog, isValidForm]);

  const codeStep = (title: string) => (
    <RegistrationQrStep
      key={fieldName}
      materialType="KIT_ITEM"
      fieldName={`${fieldName}.barcode`}
      title={title}
      withoutQRCodeLabel="qrcode:registerWithoutQrCode"
      continueWithoutQRCode={editor.continueWithoutQRCode}
      onConfirm={editor.handleReadQRCode}
      onClose={editor.reopenQRCodeDialog}
    />
  );

  if (openQRCodeDialog && indexItem >= finishedCount) {
    return (
      <FullScreenDialog
        open
        noBackIcon
        noCloseIcon
        colorPalette="green"
        closeButtonLabel="back"
        onClose={goToPrevStep}
        confirmButtonLabel={t("action:complete", { label: "registration" })}
        noConfirmButton={finishedCount === 0}
        disabledConfirmButton={!canProceed}
        onConfirm={editor.handleNextStep}
      >
        {codeStep(finishedCount > 0 ? t("common:addMoreItems") : t("action:add", { label: t("label:items") }))}
        {finishedCount > 0 ? (
          <FinishedKitItemList finishedItems={finishedItems} onDelete={editor.refreshFinishedItems} onEdit={editor.handleEditCreation} />
        ) : null}
        <FooterLabel>
          <KitItemsCountCaption count={finishedCount} canProceed={canProceed} />
        </FooterLabel>
      </FullScreenDialog>
    );
  }
  if (openQRCodeDialog) {
    return (
      <FullScreenDialog
        open
        noBackIcon
        closeButtonLabel="leave"
        noConfirmButton
        onClose={editor.reopenQRCodeDialog}
        onCloseFromIcon={editor.reopenQRCodeDialog}
      >
        {codeStep(t("action:edit", { label: "qrCode" }))}
      </FullScreenDialog>
    );
  }
  if (openPhotoDialog) {
    return (
      <MaterialPhotoStep
        materialType="ITEM"
        fieldName={`${fieldName}.photo`}
        onBack={() => {
          setNextLabel("next");
          editor.setOpenPhotoDialog(false);
          setHandlePrevAction(goToPrevStep);
          setHandleNextAction(() => editor.setOpenPhotoDialog(true));
        }}
        onConfirm={() => {
          setPrevLabel("back");
          editor.setOpenPhotoDialog(false);
          editor.setOpenSuccessDialog(true);
        }}
      />
    );
  }
  if (openSuccessDialog) {
    return <SuccessDialog open noCloseButton {...creationTexts("item")} onConfirm={editor.handleFinishCreation} data-testid="kit-item-success" />;
  }
  return (
    <Grid templateColumns={{ base: "1fr", xl: "1fr 1fr" }} columnGap="8" w="full" px={{ base: 8, lg: 16 }} data-testid="kit-item-fields">
      <KitItemFormFields key={fieldName} fieldName={fieldName} />
    </Grid>
  );
}
