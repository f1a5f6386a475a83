import { Button, Flex, Heading, Image, Text } from "@chakra-ui/react";
import { QrCode } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import type { ApiError } from "../../../api/client";
import type { MaterialFull } from "../../../api/fragments/materials";
import { useAvailableMaterial } from "../../../api/materials/hooks";
import { useAddMaterialToSurgery } from "../../../api/surgery/hooks";
import { isAndroidPlatform } from "../../../app/native";
import { t } from "../../../app/i18n/t";
import { ImageCard } from "../../../ui/devices/camera/ImageCard";
import { dialogForCodeError } from "../../../ui/devices/codes/codeRules";
import { QrCodeDialogs } from "../../../ui/devices/codes/QrCodeDialogs";
import { useQrCodeErrors, type MaterialRecord } from "../../../ui/devices/codes/useQrCodeErrors";
import { useQrKeyboardReader } from "../../../ui/devices/codes/useQrKeyboardReader";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import { useFormContext } from "../../../ui/form/formContext";
import { imageOrPlaceholder } from "../../../ui/helpers/images";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { PatientQrDialog } from "./PatientQrDialog";

type SeparatedMaterial = MaterialFull & { itemsCount?: number | null };

/**
 * The materials taken to the surgery, read by code. A material joins the list only once the
 * back-end has recorded it with the surgery; a refused record is shown and leaves the list as it was.
 */
export function SurgeryMaterialsPanel() {
  const { form } = useFormContext();
  const { setIsNextButtonDisabled } = useStepperContext();
  const materials = (form.watch("materials") ?? []) as SeparatedMaterial[];
  const { qrCode, resetQRCode } = useQrKeyboardReader();
  const errors = useQrCodeErrors(resetQRCode);
  const [cameraOpen, setCameraOpen] = useState(false);
  const [added, setAdded] = useState<SeparatedMaterial>();
  const [addError, setAddError] = useState<Partial<ApiError>>();
  const lastCode = useRef<string>(undefined);
  const lookUp = useAvailableMaterial();
  const addToSurgery = useAddMaterialToSurgery();

  useEffect(() => {
    setIsNextButtonDisabled(materials.length === 0);
  }, [materials.length, setIsNextButtonDisabled]);

  const read = async (code: string) => {
    const trimmed = code.trim();
    if (!trimmed || trimmed === lastCode.current) return;
    lastCode.current = trimmed;
    let material: SeparatedMaterial | null;
    try {
      material = await lookUp.mutateAsync({ barcode: trimmed, ignoreSurgeryId: form.getValues("id") });
    } catch (failure) {
      errors.handleQRCodeError(failure as Partial<ApiError>);
      return;
    }
    if (!material) return errors.handleQRCodeError({ code: "NOT_FOUND" });
    const current = (form.getValues("materials") ?? []) as SeparatedMaterial[];
    if (current.some((entry) => entry.id === material.id)) return errors.setExistingMaterial(material as unknown as MaterialRecord);
    try {
      await addToSurgery.mutateAsync({ id: form.getValues("id"), materialId: material.id });
    } catch (failure) {
      const refusal = failure as Partial<ApiError>;
      // A refusal the code dialogs know (another surgery uses it, …) names it; any other failure offers the retry.
      if (dialogForCodeError(refusal).kind === "unknown") setAddError(refusal);
      else errors.handleQRCodeError({ ...refusal, data: { material, ...(refusal.data as object | undefined) } });
      return;
    }
    form.setValue("materials", [...current, material]);
    setAdded(material);
    errors.setOpenSuccessDialog(true);
  };

  useEffect(() => {
    if (qrCode) void read(qrCode);
    // Each held code is read once; the dialogs release the reader.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [qrCode]);

  const release = () => {
    lastCode.current = undefined;
    errors.handleResetQRCode();
  };

  return (
    <Flex direction="column" gap="3" p="4" borderWidth="1px" borderRadius="xl" flex="1" data-testid="surgery-materials-panel">
      <Flex justify="space-between" align="center">
        <Heading fontSize="xl">
          {t("surgery:separatedMaterials")} ({materials.length})
        </Heading>
        {isAndroidPlatform() ? (
          <Button variant="outline" aria-label={t("qrcode:readQRCode")} onClick={() => setCameraOpen(true)}>
            <QrCode />
          </Button>
        ) : null}
      </Flex>
      {materials.length === 0 ? <Text color="gray.500">{t("plural:materialSeparatedWithCount", { count: 0 })}</Text> : null}
      {materials.map((material) => (
        <Flex key={material.id} gap="3" align="center" data-testid="separated-material">
          <Image src={imageOrPlaceholder(material.photo)} alt="" boxSize="12" objectFit="cover" borderRadius="md" />
          <Text flex="1">{material.name}</Text>
          {material.itemsCount ? <Text color="gray.600">{t("plural:itemWithCount_other", { count: material.itemsCount })}</Text> : null}
        </Flex>
      ))}
      <QrCodeDialogs
        {...errors}
        handleResetQRCode={release}
        resetQRCode={() => {
          lastCode.current = undefined;
          resetQRCode();
        }}
        successDialog={{
          title: "common:materialRead",
          message: "action:addMoreMaterials",
          children: added ? <ImageCard image={added.photo} title={added.name ?? ""} /> : null,
        }}
      />
      <ErrorDialog
        open={!!addError}
        noCloseButton
        message="error:tryAgain"
        onConfirm={() => {
          setAddError(undefined);
          release();
        }}
        onCloseFromIcon={() => {
          setAddError(undefined);
          release();
        }}
        contentProps={{ "data-testid": "add-material-error" }}
      >
        {addError?.exceptionId ? <Text color="gray.400">{addError.exceptionId}</Text> : null}
      </ErrorDialog>
      <PatientQrDialog
        open={cameraOpen}
        onReadQRCode={(code) => {
          setCameraOpen(false);
          void read(code);
        }}
        onClose={() => setCameraOpen(false)}
      />
    </Flex>
  );
}
