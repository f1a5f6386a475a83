import { Flex, Text } from "@chakra-ui/react";
import { QrCode } from "lucide-react";
import { useCallback, useEffect, useState } from "react";
import type { ApiError } from "../../../../api/client";
import { useMaterial } from "../../../../api/materials/hooks";
import { t } from "../../../../app/i18n/t";
import { QrReadAnimation } from "../../../../ui/animations/animatedIcons";
import { OutlineButton } from "../../../../ui/buttons/OutlineButton";
import { AlreadyScannedDialog, InvalidQrCodeDialog } from "../../../../ui/devices/codes/CodeErrorDialogs";
import type { MaterialRecord } from "../../../../ui/devices/codes/useQrCodeErrors";
import { materialEntityKey } from "../../../../ui/helpers/materials";
import { useQrKeyboardReader } from "../../../../ui/devices/codes/useQrKeyboardReader";
import { useFormContext } from "../../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../../ui/form/setValueOptions";
import { LabeledDivider } from "../../../../ui/layout/LabeledDivider";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { TitleBlock } from "../../../../ui/titles/TitleBlock";
import type { KitFormValues } from "../forms/formValues";
import { CodeLookupErrorDialog } from "./CodeLookupErrorDialog";
import { codeOnKitForm, lookupOutcome, type RegistrationMaterialType } from "./registrationCodeRules";

/**
 * What closing the already-exists dialog does: reading resumes, the page reloads, or the
 * caller's handler runs once the code is dropped and the dialog closed.
 */
export type ExistingItemDialogClose = "resume" | "reload" | (() => void);

export interface RegistrationQrReadProps {
  title?: string;
  materialType: RegistrationMaterialType;
  fieldName: string;
  currentQRCode?: string | null;
  withoutQRCodeLabel?: string;
  checkIsValidQRCode?: boolean;
  continueWithoutQRCode?: () => void;
  /** By default an item's reading resumes and any other reading reloads the page. */
  onCloseExistingItemDialog?: ExistingItemDialogClose;
  onReadQRCode?: () => void;
}

/**
 * Reads the code of the label on what is being registered and writes it into the form,
 * unless the code is already in use: in the arsenal, on this kit, or on another of its items.
 * Only the keyboard-wedge scanner is listened to.
 */
export function RegistrationQrRead({
  title,
  materialType,
  fieldName,
  currentQRCode,
  withoutQRCodeLabel,
  checkIsValidQRCode,
  continueWithoutQRCode,
  onCloseExistingItemDialog,
  onReadQRCode,
}: RegistrationQrReadProps) {
  const { form, isRestoredForm } = useFormContext();
  const { refreshPage } = useAppNavigation();
  const lookup = useMaterial();
  const [existing, setExisting] = useState<MaterialRecord>();
  const [lookupError, setLookupError] = useState<Partial<ApiError>>();
  const reader = useQrKeyboardReader(!existing && !lookupError);
  const { qrCode, resetQRCode, isValidQRCode } = reader;
  const invalid = !!qrCode && !!checkIsValidQRCode && !isValidQRCode;

  const accept = useCallback(
    (code: string) => {
      form.setValue(fieldName, code, DEFAULT_SET_VALUE_OPTIONS);
      resetQRCode();
      onReadQRCode?.();
    },
    [form, fieldName, resetQRCode, onReadQRCode],
  );

  const processCode = useCallback(
    (code: string) => {
      if (code === currentQRCode && !isRestoredForm) return accept(code);
      if (materialType === "KIT_ITEM") {
        const onKit = codeOnKitForm(code, form.getValues() as KitFormValues, form.getValues(fieldName));
        if (onKit) return setExisting(onKit);
      }
      lookup.mutate(
        { barcode: code, allowRestrictedTypes: true },
        {
          onSuccess: (record) => settle(code, lookupOutcome({ record })),
          onError: (error) => settle(code, lookupOutcome({ error })),
        },
      );
    },
    // The look-up's own object changes every render; its `mutate` is what is used.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [currentQRCode, isRestoredForm, materialType, form, fieldName, accept, lookup.mutate],
  );

  const settle = (code: string, outcome: ReturnType<typeof lookupOutcome>) => {
    if (outcome.kind === "free") accept(code);
    else if (outcome.kind === "inUse") setExisting(outcome.material);
    else setLookupError(outcome.error);
  };

  useEffect(() => {
    if (qrCode && !invalid) processCode(qrCode);
    // A newly held code starts its processing once.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [qrCode, invalid]);

  const closeExisting = () => {
    const close = onCloseExistingItemDialog ?? (materialType === "ITEM" ? "resume" : "reload");
    if (close === "reload") return refreshPage();
    resetQRCode();
    setExisting(undefined);
    if (typeof close === "function") close();
  };

  const closeLookupError = () => {
    resetQRCode();
    setLookupError(undefined);
  };

  const instruction =
    materialType === "KIT_ITEM"
      ? t("qrcode:instructions:toRegister", { entity: "item" })
      : t("qrcode:instructions:toLink", { entity: materialEntityKey({ materialType: { code: materialType } }) });

  return (
    <Flex direction="column" align="center" gap="8" w="full" data-testid="registration-qr-read" data-pending={lookup.isPending || undefined}>
      <TitleBlock
        title={title ?? t("qrcode:read")}
        gap={{ base: 7, lg: 10, xl: 2 }}
        mt="10"
        px="0"
        animatedIcon={<QrReadAnimation width={{ base: "120px", lg: "220px", xl: "120px" } as never} />}
      >
        {instruction}
      </TitleBlock>
      {currentQRCode ? (
        <>
          <LabeledDivider maxW="xl">{t("common:or")}</LabeledDivider>
          <OutlineButton disabled={lookup.isPending} onClick={() => processCode(currentQRCode)} data-testid="continue-with-code">
            {t("action:continueWith", { label: "common:qrCode" })}
            <QrCode />
            <Text as="span">{currentQRCode}</Text>
          </OutlineButton>
        </>
      ) : continueWithoutQRCode ? (
        <>
          <LabeledDivider maxW="xl">{t("common:or")}</LabeledDivider>
          <OutlineButton disabled={lookup.isPending} onClick={continueWithoutQRCode} data-testid="continue-without-code">
            {withoutQRCodeLabel ? t(withoutQRCodeLabel) : t("action:registerWithout", { label: "common:qrCode" })}
          </OutlineButton>
        </>
      ) : null}
      <InvalidQrCodeDialog open={invalid} onConfirm={refreshPage} />
      <AlreadyScannedDialog
        open={!!existing}
        material={existing}
        titleKey="common:alreadyExistsInArsenal"
        messageKey="common:alreadyExistsInArsenal"
        onClose={closeExisting}
      />
      <CodeLookupErrorDialog error={lookupError} onClose={closeLookupError} />
    </Flex>
  );
}
