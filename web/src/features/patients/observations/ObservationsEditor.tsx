import { Flex, Heading, IconButton, Image, Text } from "@chakra-ui/react";
import { Eye, Pencil, Trash2 } from "lucide-react";
import { useEffect, useState } from "react";
import { t } from "../../../app/i18n/t";
import { ActionButton } from "../../../ui/buttons/ActionButton";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { CameraCapture } from "../../../ui/devices/camera/CameraCapture";
import { ImageCard } from "../../../ui/devices/camera/ImageCard";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { ErrorDialog, SuccessDialog } from "../../../ui/dialogs/StatusDialogs";
import { useFormContext } from "../../../ui/form/formContext";
import { TextAreaField } from "../../../ui/form/TextField";
import { imageUrl } from "../../../ui/helpers/images";
import { ImageViewer } from "../../../ui/images/ImageViewer";
import type { MedicalRecordFormValues, ObservationValue } from "../../../ui/patients/medicalRecordForm";
import { TitleBlock } from "../../../ui/titles/TitleBlock";
import { useObservations } from "./useObservations";

export interface ObservationsEditorProps {
  isReadOnly?: boolean;
  saveOnlyImage?: boolean;
  closeObservationDialog?: () => void;
}

type ActionLabel = "observation" | "image";

/** A confirm-then-success step of the editor. */
interface PendingAction {
  execute: () => void;
  label: ActionLabel;
  actionType: "add" | "delete";
  status: "confirm" | "success";
}

const TEXT_MAX = 200;

function ObservationRow({
  observation,
  isReadOnly,
  onView,
  onDelete,
  onEdit,
}: {
  observation: ObservationValue;
  isReadOnly: boolean;
  onView: () => void;
  onDelete: () => void;
  onEdit: () => void;
}) {
  const text = (observation.text ?? "").trim();
  return (
    <Flex gap="4" align="center" p="3" borderWidth="1px" borderRadius="xl" data-testid="saved-observation">
      {observation.photo ? <Image src={imageUrl(observation.photo)} alt="" boxSize="20" objectFit="cover" borderRadius="lg" /> : null}
      {text ? (
        <Text flex="1" textTransform="uppercase" lineClamp={4}>
          {text}
        </Text>
      ) : (
        <Text flex="1" color="gray.500">
          {t("common:noObservation")}
        </Text>
      )}
      {isReadOnly && observation.photo ? (
        <IconButton variant="ghost" aria-label="Visualizar imagem" onClick={onView}>
          <Eye />
        </IconButton>
      ) : null}
      {!isReadOnly ? (
        <>
          <IconButton
            variant="ghost"
            colorPalette="red"
            aria-label={t("action:delete", { label: t("label:observation").toLowerCase() })}
            onClick={onDelete}
            data-testid="delete-observation"
          >
            <Trash2 />
          </IconButton>
          <IconButton
            variant="ghost"
            aria-label={t("action:edit", { label: t("label:observation").toLowerCase() })}
            onClick={onEdit}
            data-testid="edit-observation"
          >
            <Pencil />
          </IconButton>
        </>
      ) : null}
    </Flex>
  );
}

/** The observations of a medical record: the one being written, with its photo, and the saved list. */
export function ObservationsEditor({ isReadOnly = false, saveOnlyImage = false, closeObservationDialog }: ObservationsEditorProps) {
  const { form } = useFormContext<MedicalRecordFormValues>();
  const [pending, setPending] = useState<PendingAction>();
  const [viewed, setViewed] = useState<ObservationValue>();
  const editor = useObservations(form, saveOnlyImage, () =>
    setPending({ execute: () => undefined, label: saveOnlyImage ? "image" : "observation", actionType: "add", status: "success" }),
  );
  const { observations, editingId, capturedPhoto, isCameraOpen, isCameraReady, isTimerActive, cameraRef, openCamera } = editor;
  const text = form.watch("currentObservationText") ?? "";
  const trimmed = text.trim();

  useEffect(() => {
    if (saveOnlyImage && !isReadOnly) openCamera();
    // The photo-only view starts on the camera.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const confirmDelete = (label: ActionLabel, execute: () => void) => setPending({ execute, label, actionType: "delete", status: "confirm" });
  const closeCamera = () => (saveOnlyImage ? closeObservationDialog?.() : editor.closeCamera());
  const closeSuccess = () => {
    setPending(undefined);
    if (saveOnlyImage && closeObservationDialog) closeObservationDialog();
  };
  const labelText = pending ? t(pending.label === "image" ? "label:image" : "label:observation").toLowerCase() : "";

  return (
    <Flex direction="column" gap="6" w="full" data-testid="observations-editor">
      {!isReadOnly ? (
        <Flex direction="column" gap="4">
          <TextAreaField
            name="currentObservationText"
            label={t("common:observations")}
            placeholder={t("placeholder:patientNotesPlaceholder")}
            maxLength={TEXT_MAX}
            rows={6}
          />
          {capturedPhoto ? (
            <Flex justify="center">
              <ImageCard
                image={capturedPhoto}
                title={trimmed || undefined}
                description={trimmed ? undefined : t("common:noObservation")}
                previewItems={{ name: trimmed, photo: capturedPhoto }}
                onDelete={() => confirmDelete("image", () => editor.setCapturedPhoto(null))}
                data-testid="current-observation-photo"
              />
            </Flex>
          ) : null}
          <Flex gap="4" justify="flex-end">
            <OutlineButton flex="none" onClick={openCamera} data-testid="observation-photo">
              {capturedPhoto ? t("action:replacePhoto") : t("action:takePhoto")}
            </OutlineButton>
            <ActionButton flex="none" disabled={!trimmed && !capturedPhoto} onClick={() => editor.saveObservation(trimmed)} data-testid="save-observation">
              {editingId !== undefined ? t("action:update") : t("action:add", { label: t("label:observation") })}
            </ActionButton>
          </Flex>
        </Flex>
      ) : null}
      {observations.length > 0 ? (
        <Flex direction="column" gap="3" data-testid="saved-observations">
          <Heading fontSize="xl">
            {t("common:savedObservations")} ({observations.length})
          </Heading>
          {observations.map((observation) => (
            <ObservationRow
              key={observation.id}
              observation={observation}
              isReadOnly={isReadOnly}
              onView={() => setViewed(observation)}
              onDelete={() => confirmDelete("observation", () => editor.deleteObservation(observation.id))}
              onEdit={() => editor.startEdit(observation.id)}
            />
          ))}
        </Flex>
      ) : editingId === undefined ? (
        <Text color="gray.500">{t("common:noObservation")}</Text>
      ) : null}
      {viewed ? <ImageViewer images={[{ name: viewed.text ?? "", photo: viewed.photo }]} onClose={() => setViewed(undefined)} /> : null}
      {isCameraOpen ? (
        <FullScreenDialog
          open
          confirmButtonLabel="photograph"
          onConfirm={() => cameraRef.current?.handleCapture()}
          disabledConfirmButton={!isCameraReady || isTimerActive}
          closeButtonLabel="back"
          disabledBackButton={isTimerActive}
          onClose={closeCamera}
          data-testid="observation-camera"
        >
          <TitleBlock title={t("common:observationPhotography")}>{t("register:photo:positionCamera")}</TitleBlock>
          <CameraCapture ref={cameraRef} showSwitchCameraButton onLoadCamera={editor.handleLoadCamera} onFinishCrop={editor.handleCapture} />
        </FullScreenDialog>
      ) : null}
      {pending?.status === "confirm" ? (
        <ErrorDialog
          open
          title={t("action:delete", { label: labelText })}
          message={pending.label === "image" ? t("action:confirmDeleteImage") : t("action:deleteConfirmation", { label: labelText })}
          confirmButtonLabel="delete"
          closeButtonLabel="cancel"
          onConfirm={() => {
            pending.execute();
            setPending({ ...pending, status: "success" });
          }}
          onClose={() => setPending(undefined)}
          data-testid="observation-delete-confirm"
        />
      ) : null}
      {pending?.status === "success" ? (
        <SuccessDialog
          open
          animation={false}
          noCloseButton
          title={t(`success:${pending.actionType === "add" ? "entityAdded" : "entityDeleted"}.${pending.label}.title`)}
          message={t(`success:${pending.actionType === "add" ? "entityAdded" : "entityDeleted"}.${pending.label}.message`)}
          confirmButtonLabel="leave"
          onConfirm={closeSuccess}
          onClose={closeSuccess}
          data-testid="observation-success"
        />
      ) : null}
    </Flex>
  );
}
