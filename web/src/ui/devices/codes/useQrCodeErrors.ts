import { useCallback, useState } from "react";
import type { ApiError } from "../../../api/client";
import { dialogForCodeError } from "./codeRules";

export type MaterialRecord = Record<string, unknown> & { name?: string; barcode?: string; photo?: string | null; materialType?: { code?: string } | null };
export interface MaterialInUseData {
  surgery?: { id?: number; patient?: { name?: string } | null } | null;
  material?: MaterialRecord | null;
}

/** Dialog states of a code look-up's refusals; `handleResetQRCode` closes them all and reads again. */
export function useQrCodeErrors(resetQRCode: () => void) {
  const [hasError, setHasError] = useState(false);
  const [openUnknownError, setOpenUnknownError] = useState(false);
  const [openSuccessDialog, setOpenSuccessDialog] = useState(false);
  const [openUnexistingQRCode, setOpenUnexistingQRCode] = useState(false);
  const [materialNotAllowed, setMaterialNotAllowed] = useState<MaterialRecord>();
  const [materialInUse, setMaterialInUse] = useState<MaterialInUseData>();
  const [surgeryMaterialMismatch, setSurgeryMaterialMismatch] = useState<MaterialRecord>();
  const [existingMaterial, setExistingMaterialState] = useState<MaterialRecord>();
  const [existingMaterialTitle, setExistingMaterialTitle] = useState<string>();
  const [existingMaterialMessage, setExistingMaterialMessage] = useState<string>();

  const handleQRCodeError = useCallback((error: Partial<ApiError> | undefined) => {
    setHasError(true);
    const dialog = dialogForCodeError(error);
    if (dialog.kind === "unexisting") {
      if (!["UNEXISTING_QR_CODE", "NOT_FOUND", "ENTITY_NOT_FOUND"].includes(error?.code ?? "")) console.warn("QR Code unknown error:", error);
      setOpenUnexistingQRCode(true);
    } else if (dialog.kind === "notAllowed") setMaterialNotAllowed((dialog.data ?? {}) as MaterialRecord);
    else if (dialog.kind === "mismatch") setSurgeryMaterialMismatch((dialog.data ?? {}) as MaterialRecord);
    else if (dialog.kind === "inUse") setMaterialInUse((dialog.data ?? {}) as MaterialInUseData);
    else {
      console.warn("QR Code unknown error:", error);
      setOpenUnknownError(true);
    }
  }, []);

  const setExistingMaterial = useCallback((material?: MaterialRecord) => {
    setExistingMaterialState(material);
    setHasError(!!material);
  }, []);

  const handleResetError = useCallback(() => setHasError(false), []);

  const handleResetQRCode = useCallback(() => {
    setOpenUnexistingQRCode(false);
    setOpenUnknownError(false);
    setSurgeryMaterialMismatch(undefined);
    setMaterialInUse(undefined);
    setMaterialNotAllowed(undefined);
    setExistingMaterialState(undefined);
    setHasError(false);
    resetQRCode();
  }, [resetQRCode]);

  return {
    hasError,
    openUnknownError,
    openSuccessDialog,
    openUnexistingQRCode,
    materialNotAllowed,
    materialInUse,
    surgeryMaterialMismatch,
    existingMaterial,
    existingMaterialTitle,
    existingMaterialMessage,
    setOpenUnknownError,
    setOpenSuccessDialog,
    setOpenUnexistingQRCode,
    setMaterialNotAllowed,
    setMaterialInUse,
    setSurgeryMaterialMismatch,
    setExistingMaterial,
    setExistingMaterialTitle,
    setExistingMaterialMessage,
    handleQRCodeError,
    handleResetError,
    handleResetQRCode,
    resetQRCode,
  };
}

export type QrCodeErrorsState = ReturnType<typeof useQrCodeErrors>;
