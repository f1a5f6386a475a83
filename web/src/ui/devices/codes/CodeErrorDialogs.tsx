import { Box, Text } from "@chakra-ui/react";
import type { ComponentProps } from "react";
import { materialEntityKey, materialEntityLabel } from "../../helpers/materials";
import { t } from "../../../app/i18n/t";
import { TransText } from "../../../app/i18n/TransText";
import { MaterialSummaryCard } from "../../cards/MaterialSummaryCard";
import { ErrorDialog } from "../../dialogs/StatusDialogs";
import { ImageCard } from "../camera/ImageCard";
import type { MaterialInUseData, MaterialRecord } from "./useQrCodeErrors";

const reload = () => window.location.reload();

interface ClosingProps {
  open: boolean;
  onClose?: () => void;
  onConfirm?: () => void;
}

/** Every refusal here offers only "back"; its icon closes like the dialog does. */
function BackErrorDialog({ onClose, ...props }: Omit<ComponentProps<typeof ErrorDialog>, "noCloseButton" | "confirmButtonLabel" | "onCloseFromIcon">) {
  return <ErrorDialog {...props} noCloseButton confirmButtonLabel="back" onClose={onClose} onCloseFromIcon={onClose} />;
}

function MaterialPhotoCard({ material }: { material: MaterialRecord }) {
  return <ImageCard image={material.photo} title={material.name} previewItems={{ name: material.name, photo: material.photo }} />;
}

/** "QR Code inexistente". */
export function UnknownQrCodeDialog({ open, onClose, onConfirm }: ClosingProps) {
  return (
    <BackErrorDialog
      open={open}
      title="qrcode:unexisting:title"
      message="qrcode:unexisting:message"
      onConfirm={onConfirm}
      onClose={onClose}
      data-testid="unknown-code-dialog"
    />
  );
}

export interface AlreadyScannedDialogProps {
  open: boolean;
  material?: MaterialRecord;
  titleKey?: string;
  messageKey?: string;
  /** Ready texts that stand in for the looked-up ones. */
  title?: string;
  description?: string;
  onClose: () => void;
}

/** A code already read in this flow, with the material's card. */
export function AlreadyScannedDialog({
  open,
  material,
  titleKey = "qrcode:qrAlreadyScanned:title",
  messageKey = "qrcode:qrAlreadyScanned:message",
  title,
  description,
  onClose,
}: AlreadyScannedDialogProps) {
  if (!material) return null;
  const entity = materialEntityKey(material);
  return (
    <BackErrorDialog
      open={open}
      noBackIcon
      title={title ?? t(titleKey, { entity })}
      message={description ?? t(messageKey, { entity })}
      onConfirm={onClose}
      onClose={onClose}
    >
      <MaterialPhotoCard material={material} />
    </BackErrorDialog>
  );
}

/** A material that does not belong to the surgery being worked on. */
export function SurgeryMaterialMismatchDialog({ open, data, onClose }: { open: boolean; data?: MaterialRecord; onClose: () => void }) {
  return (
    <BackErrorDialog
      open={open}
      noBackIcon
      title={t("surgery:entityMismatch", { entity: t("equipment:label:material") })}
      message="qrcode:invalidForSurgery"
      onConfirm={onClose}
      onClose={onClose}
    >
      {data && Object.keys(data).length > 0 ? (
        <Box w="20rem">
          <MaterialSummaryCard data={data as never} showItemCount />
        </Box>
      ) : null}
    </BackErrorDialog>
  );
}

/** A material type this operation refuses; without handlers its button reloads the page. */
export function MaterialNotAllowedDialog({ open, material, onClose, onConfirm }: ClosingProps & { material?: MaterialRecord }) {
  const materialType = materialEntityLabel(material ?? null);
  return (
    <BackErrorDialog
      open={open}
      title={t("qrcode:materialNotAllowed:default:title", { materialType })}
      onConfirm={onConfirm ?? reload}
      onClose={onClose ?? reload}
    >
      <Text fontSize="2xl" color="gray.400" textAlign="center" fontWeight="200" lineHeight="1.15" px="16">
        <TransText i18nKey="qrcode:materialNotAllowed:default:message" values={{ materialType, name: material?.name ?? "" }} components={{ italic: <i /> }} />
      </Text>
    </BackErrorDialog>
  );
}

/** A material another surgery is using. */
export function MaterialInUseDialog({
  open,
  material,
  surgery,
  onClose,
  onConfirm,
}: ClosingProps & { material?: MaterialRecord | null; surgery?: MaterialInUseData["surgery"] }) {
  return (
    <BackErrorDialog
      open={open}
      title={t("qrcode:materialInUse:title", { entityType: materialEntityKey(material ?? null) })}
      message={t("qrcode:materialInUse:message", {
        entityType: "",
        entityName: material?.name || material?.barcode || "",
        surgeryName: surgery?.patient?.name ?? "",
        surgeryId: surgery?.id ?? "",
      })}
      onConfirm={onConfirm}
      onClose={onClose}
    >
      {material ? <MaterialPhotoCard material={material} /> : null}
    </BackErrorDialog>
  );
}

/** A code that is not one of the kiosk's own labels; its only button reloads the page. */
export function InvalidQrCodeDialog({ open, onConfirm = reload }: { open: boolean; onConfirm?: () => void }) {
  return (
    <ErrorDialog
      open={open}
      noCloseButton
      noBackIcon
      title="qrcode:invalid:title"
      message="qrcode:invalid:message"
      confirmButtonLabel="back"
      onConfirm={onConfirm}
      onClose={onConfirm}
      onCloseFromIcon={onConfirm}
      data-testid="invalid-code-dialog"
    />
  );
}
