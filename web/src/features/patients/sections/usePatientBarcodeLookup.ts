import type { UseMutationResult } from "@tanstack/react-query";
import { useCallback, useEffect, useRef, useState } from "react";
import type { ApiError } from "../../../api/client";
import type { MaterialFull } from "../../../api/fragments/materials";
import { useMaterial } from "../../../api/materials/hooks";
import { t } from "../../../app/i18n/t";
import { useQrKeyboardReader } from "../../../ui/devices/codes/useQrKeyboardReader";

/** The error of a read code that is no patient's: a material's code, or an unknown one. */
export interface PatientCodeError {
  title: string;
  /** A message key of "qrcode", with its bold and line-break tags. */
  message: string;
  materialFromBarcode?: MaterialFull;
}

export type PatientCodeRequest<T> = () => UseMutationResult<T | null, ApiError, { barcode: string }>;

export interface PatientBarcodeLookupOptions<T> {
  enableQRCodeScanner: boolean;
  onSuccess: (record: T) => void;
  /** The screen's look-up: `useActiveSurgeryByPatientBarcode` or `useActiveTriageByPatientBarcode`. */
  graphqlRequest: PatientCodeRequest<T>;
}

const patientNotFound = (): PatientCodeError => ({ title: t("qrcode:patientNotFound.title"), message: "qrcode:patientNotFound.message" });

/**
 * A wristband code, read by the scanner or handed in from the camera, turned into the patient's
 * surgery or triage; a code the back-end does not resolve is told apart as a material's or unknown.
 */
export function usePatientBarcodeLookup<T>({ enableQRCodeScanner, onSuccess, graphqlRequest }: PatientBarcodeLookupOptions<T>) {
  const lookup = graphqlRequest();
  const material = useMaterial();
  // Each read is its own object, so the same code read again is looked up again.
  const [barcodeToFetch, setBarcode] = useState<{ code: string }>();
  const [qrCodeError, setQrCodeError] = useState<PatientCodeError>();
  const isFetchingPatient = lookup.isPending || material.isPending;
  const { qrCode, resetQRCode } = useQrKeyboardReader(enableQRCodeScanner && !isFetchingPatient);
  const onSuccessRef = useRef(onSuccess);
  onSuccessRef.current = onSuccess;

  useEffect(() => {
    const code = qrCode?.trim();
    if (code) setBarcode({ code });
  }, [qrCode]);

  const { mutate: findPatient } = lookup;
  const { mutate: findMaterial } = material;
  useEffect(() => {
    if (!barcodeToFetch) return;
    const barcode = barcodeToFetch.code;
    findPatient(
      { barcode },
      {
        onSuccess: (record) => {
          if (record) onSuccessRef.current(record);
          // Nothing found and nothing to show: the reader must not stay deaf.
          else resetQRCode();
        },
        onError: () =>
          findMaterial(
            { barcode, allowRestrictedTypes: true },
            {
              onSuccess: (found) =>
                setQrCodeError(
                  found ? { title: t("qrcode:materialQrCode.title"), message: "qrcode:materialQrCode.message", materialFromBarcode: found } : patientNotFound(),
                ),
              onError: () => setQrCodeError(patientNotFound()),
            },
          ),
      },
    );
  }, [barcodeToFetch, findPatient, findMaterial, resetQRCode]);

  const setBarcodeToFetch = useCallback((code: string) => {
    const trimmed = code.trim();
    if (trimmed) setBarcode({ code: trimmed });
  }, []);

  const resetScannedBarcode = useCallback(() => {
    resetQRCode();
    setTimeout(() => setBarcode(undefined), 0);
  }, [resetQRCode]);

  const closeQRCodeErrorDialog = useCallback(() => {
    setQrCodeError(undefined);
    resetQRCode();
  }, [resetQRCode]);

  return {
    isFetchingPatient,
    openQRCodeErrorDialog: qrCodeError !== undefined,
    materialFromBarcode: qrCodeError?.materialFromBarcode,
    qrCodeError,
    closeQRCodeErrorDialog,
    setBarcodeToFetch,
    resetScannedBarcode,
  };
}

export type PatientBarcodeLookup = ReturnType<typeof usePatientBarcodeLookup>;
