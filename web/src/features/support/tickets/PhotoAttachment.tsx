import { Flex, Text } from "@chakra-ui/react";
import { lazy, Suspense, useState } from "react";
import type { TicketAttachmentInput } from "../../../api/helpdesk/types";
import { t } from "../../../app/i18n/t";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { ImageCard } from "../../../ui/devices/camera/ImageCard";
import { photoAttachment } from "./ticketModel";

// The camera and its cropper load only when someone adds a photo.
const CameraDialog = lazy(() => import("../../../ui/devices/camera/CameraDialog").then((module) => ({ default: module.CameraDialog })));

export interface PhotoAttachmentProps {
  photo?: TicketAttachmentInput;
  onChange: (photo: TicketAttachmentInput | undefined) => void;
  /** The catalogue key of what is reported, named in the camera's title. */
  entityKey: string;
}

/** The optional photo of a ticket or suggestion: its card with delete, and the camera to add or replace it. */
export function PhotoAttachment({ photo, onChange, entityKey }: PhotoAttachmentProps) {
  const [cameraOpen, setCameraOpen] = useState(false);
  return (
    <Flex direction="column" gap="3" align="flex-start" data-testid="photo-attachment">
      <Text fontWeight="semibold">{t("label:addPhotoOptional")}</Text>
      {photo ? <ImageCard image={photo.content} onDelete={() => onChange(undefined)} /> : null}
      <OutlineButton onClick={() => setCameraOpen(true)} data-testid="photo-attachment-open">
        {t(photo ? "action:replacePhoto" : "action:addPhoto")}
      </OutlineButton>
      {cameraOpen ? (
        <Suspense fallback={null}>
          <CameraDialog open entityKey={entityKey} onClose={() => setCameraOpen(false)} onPhoto={(dataUrl) => onChange(photoAttachment(dataUrl))} />
        </Suspense>
      ) : null}
    </Flex>
  );
}
