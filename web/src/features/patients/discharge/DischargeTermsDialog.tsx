import { Button, Flex, Separator, Text } from "@chakra-ui/react";
import { useController } from "react-hook-form";
import type { ApiError } from "../../../api/client";
import { t } from "../../../app/i18n/t";
import { TransText } from "../../../app/i18n/TransText";
import { useSessionContext } from "../../../app/session/sessionContext";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { CustomFooter } from "../../../ui/dialogs/footerSlots";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { useFormContext } from "../../../ui/form/formContext";
import { FormProvider } from "../../../ui/form/FormProvider";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { TextField } from "../../../ui/form/TextField";
import { DateFormatKey, formatDate } from "../../../ui/helpers/dates";
import { imageUrl } from "../../../ui/helpers/images";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { getSurgeryTypeName } from "../../../ui/patients/surgeryNaming";
import { DISCHARGE_SIGNATURE_DEFAULTS, DISCHARGE_SIGNATURE_FORM_ID, DISCHARGE_SIGNATURE_SCHEMA, type DischargeSignatureValues } from "./dischargeSchema";
import { dischargePlace } from "./dischargePlace";
import { SignatureBox } from "./SignatureBox";
import { SignaturePadDialog } from "./SignaturePadDialog";

/** The companion's signature as a field of the term's form. */
export function SignatureField() {
  const { form } = useFormContext<DischargeSignatureValues>();
  const { field, fieldState } = useController({ name: "signature", control: form.control });
  return (
    <SignaturePadDialog
      signatureImage={field.value || undefined}
      hasError={!!fieldState.error}
      onConfirm={(dataUrl) => form.setValue("signature", dataUrl, DEFAULT_SET_VALUE_OPTIONS)}
      onClear={() => form.setValue("signature", "", DEFAULT_SET_VALUE_OPTIONS)}
    />
  );
}

/** The state of the `DischargeSurgery` mutation the term is sent with. */
export interface DischargeResponse {
  isPending: boolean;
  isSuccess: boolean;
  isError: boolean;
  error: ApiError | null;
}

export interface DischargeTermsDialogProps {
  summaryData: PatientSurgerySummary;
  responseDischarge?: DischargeResponse;
  isDischarged: boolean;
  onSubmit: (values: DischargeSignatureValues) => void;
  /** Runs once a recorded discharge has been acknowledged. */
  onConfirm?: () => void;
  open: boolean;
  onClose: () => void;
}

/** The discharge term: signed by the companion, or read-only once the surgery is discharged. */
export function DischargeTermsDialog({ summaryData, responseDischarge, isDischarged, onSubmit, onConfirm, open, onClose }: DischargeTermsDialogProps) {
  const isPending = !!responseDischarge?.isPending;
  const { authUser, totemConfig } = useSessionContext();
  const { surgery } = summaryData;
  if (!surgery.startedAt) return null;
  const moment = surgery.dischargedAt ?? new Date().toISOString();
  const values = {
    patientName: (surgery.patient?.name ?? summaryData.name).toUpperCase(),
    surgeryDate: formatDate(surgery.startedAt, DateFormatKey.DATE_TIME),
    surgeryType: getSurgeryTypeName(surgery).toUpperCase(),
  };
  return (
    <FullScreenDialog open={open} onClose={onClose} onCloseFromIcon={onClose} noConfirmButton contentProps={{ "data-testid": "discharge-terms-dialog" }}>
      <FormProvider<DischargeSignatureValues>
        id={DISCHARGE_SIGNATURE_FORM_ID}
        formSchema={DISCHARGE_SIGNATURE_SCHEMA}
        defaultValues={DISCHARGE_SIGNATURE_DEFAULTS}
        mode="onChange"
        onSubmit={(submitted) => onSubmit(submitted)}
      >
        {isPending ? <LoadingSpinner /> : null}
        {/* Hidden, not unmounted, while it is sent: a failure gives back the term as it was signed, pad included. */}
        <Flex direction="column" gap="4" px={{ base: 8, lg: 24 }} display={isPending ? "none" : "flex"} data-testid="discharge-term">
          <Text fontSize="3xl" textAlign="center" textTransform="uppercase">
            {t("surgery:dischargeTerms:title")}
          </Text>
          <Text textAlign="center" fontStyle="italic">
            {t("surgery:dischargeTerms:subtitle")}
          </Text>
          <Separator />
          <Text data-testid="discharge-term-text">
            <TransText i18nKey="surgery:dischargeTerms:text" values={values} />
          </Text>
          <Separator />
          <Flex direction="column" align="center" textTransform="uppercase" data-testid="discharge-term-footer">
            <Text>{t("surgery:dischargeTerms:locale", { place: dischargePlace(totemConfig), date: formatDate(moment, DateFormatKey.LONG) })}</Text>
            <Text>
              {t("label:time")}: {formatDate(moment, DateFormatKey.TIME)}
            </Text>
            <Text>
              {t("label:responsible")}: {authUser?.user?.name ?? ""}
            </Text>
            {isDischarged ? (
              <Text data-testid="discharge-companion">
                {t("label:companionName")}: {surgery.dischargeCompanion}
              </Text>
            ) : null}
          </Flex>
          <Separator />
          {isDischarged ? (
            <SignatureBox signatureImage={surgery.dischargeSignature ? imageUrl(surgery.dischargeSignature) : undefined} />
          ) : (
            <>
              <TextField
                name="dischargeCompanion"
                label={t("label:companion").toUpperCase()}
                placeholder={t("placeholder:insertName", { entity: t("label:companion").toLowerCase() })}
              />
              <SignatureField />
            </>
          )}
        </Flex>
        {/* Its retry submits the term again; a failure keeps the name and the signature. */}
        <ResultDialog
          isSuccess={responseDischarge?.isSuccess}
          isError={responseDischarge?.isError}
          error={responseDischarge?.error}
          title="success:dischargeReleased.title"
          message="success:dischargeReleased.message"
          onConfirm={onConfirm}
          onClose={onConfirm}
          onCloseFromIcon={onConfirm}
        />
      </FormProvider>
      {!isDischarged ? (
        <CustomFooter>
          <OutlineButton colorPalette="secondary" onClick={onClose}>
            {t("action:leave")}
          </OutlineButton>
          <Button type="submit" form={DISCHARGE_SIGNATURE_FORM_ID} colorPalette="green" size="2xl" disabled={isPending} data-testid="discharge-submit">
            {t("surgery:dischargeButton")}
          </Button>
        </CustomFooter>
      ) : null}
    </FullScreenDialog>
  );
}
