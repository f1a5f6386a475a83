import { PhotoStep } from "../../../../ui/devices/camera/PhotoStep";
import { materialEntityKey } from "../../../../ui/helpers/materials";
import type { RegistrationMaterialType } from "../code/registrationCodeRules";

export interface MaterialPhotoStepProps {
  materialType: RegistrationMaterialType;
  fieldName?: string;
  onBack?: () => void;
  onConfirm?: () => void;
}

/** The one photo of an item, kit or kit item, taken into its form field inside a registration wizard. */
export function MaterialPhotoStep({ materialType, fieldName = "photo", onBack, onConfirm }: MaterialPhotoStepProps) {
  return (
    <PhotoStep
      fieldName={fieldName}
      entityTranslationKey={`entity:${materialEntityKey({ materialType: { code: materialType } })}`}
      showSwitchCameraButton
      onBack={onBack}
      onConfirm={onConfirm}
    />
  );
}
