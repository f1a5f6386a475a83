import { Text } from "@chakra-ui/react";
import { t } from "../../../app/i18n/t";
import { TransText } from "../../../app/i18n/TransText";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import type { MaterialRecord } from "../../../ui/helpers/materialViews";
import { isItem, materialEntityLabel } from "../../../ui/helpers/materials";
import { mismatchMessage } from "./inspectionTypes";

export interface InspectionTypeMismatchDialogProps {
  material: MaterialRecord & { name?: string };
  expectedMaterialTypes: string[];
  open: boolean;
  onClose?: () => void;
}

const reload = () => window.location.reload();

/** A material this inspection does not take, with the inspections that do take it. */
export function InspectionTypeMismatchDialog({ material, expectedMaterialTypes, open, onClose }: InspectionTypeMismatchDialogProps) {
  const materialType = isItem(material) ? t("entity:singleItem") : materialEntityLabel(material, false);
  const { key, values } = mismatchMessage(material, expectedMaterialTypes);
  const close = onClose ?? reload;
  return (
    <ErrorDialog
      open={open}
      noCloseButton
      confirmButtonLabel="back"
      title={t(`qrcode:materialNotAllowed:${key}:title`, { materialType })}
      onConfirm={close}
      onClose={close}
      onCloseFromIcon={close}
      data-testid="inspection-type-mismatch"
    >
      <Text fontSize="2xl" color="gray.400" textAlign="center" fontWeight="200" lineHeight="1.15" px="16">
        <TransText
          i18nKey={`qrcode:materialNotAllowed:${key}:message`}
          values={{ materialType, name: material.name ?? "", ...values }}
          components={{ italic: <i /> }}
        />
      </Text>
    </ErrorDialog>
  );
}
