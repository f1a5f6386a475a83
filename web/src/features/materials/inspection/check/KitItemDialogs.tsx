import { Button, Flex, Text } from "@chakra-ui/react";
import { CircleHelp } from "lucide-react";
import { TransText } from "../../../../app/i18n/TransText";
import { ImageCard } from "../../../../ui/devices/camera/ImageCard";
import { ErrorDialog } from "../../../../ui/dialogs/StatusDialogs";

function ItemCard({ name, photo }: { name?: string | null; photo?: string | null }) {
  return (
    <Flex justify="center" mt="8">
      <ImageCard title={name ?? ""} image={photo} previewItems={{ name: name ?? "", photo: photo ?? undefined }} />
    </Flex>
  );
}

export interface ItemNotLinkedDialogProps {
  itemPhoto?: string | null;
  itemName?: string | null;
  onClose: () => void;
}

/** A code that belongs to no kit. */
export function ItemNotLinkedDialog({ itemPhoto, itemName, onClose }: ItemNotLinkedDialogProps) {
  return (
    <ErrorDialog
      open
      noCloseButton
      confirmButtonLabel="back"
      title="qrcode:itemNotLinked:title"
      message="qrcode:itemNotLinked:message"
      onConfirm={onClose}
      onClose={onClose}
      onCloseFromIcon={onClose}
      data-testid="item-not-linked-dialog"
    >
      {itemPhoto && itemName ? <ItemCard name={itemName} photo={itemPhoto} /> : null}
    </ErrorDialog>
  );
}

export interface ItemWrongKitDialogProps {
  itemName?: string | null;
  kitName?: string | null;
  item?: { name?: string | null; photo?: string | null } | null;
  onClose: () => void;
}

/** An item of another kit, named with its kit. */
export function ItemWrongKitDialog({ itemName, kitName, item, onClose }: ItemWrongKitDialogProps) {
  return (
    <ErrorDialog
      open
      noCloseButton
      confirmButtonLabel="back"
      title="qrcode:itemWrongKit:title"
      message={
        <Text as="span">
          <TransText i18nKey="qrcode:itemWrongKit:message" values={{ itemName: itemName ?? "", kitName: kitName ?? "" }} />
        </Text>
      }
      onConfirm={onClose}
      onClose={onClose}
      onCloseFromIcon={onClose}
      data-testid="item-wrong-kit-dialog"
    >
      <ItemCard name={item?.name ?? itemName} photo={item?.photo} />
    </ErrorDialog>
  );
}

/** The footer's way on with missing items: a red outlined question mark. */
export function DivergenceFooterButton({ disabled, onClick }: { disabled: boolean; onClick: () => void }) {
  return (
    <Button
      variant="outline"
      color="red.600"
      borderColor="red.600"
      borderWidth="2px"
      borderRadius="2xl"
      size="2xl"
      disabled={disabled}
      onClick={onClick}
      aria-label="divergence"
      data-testid="divergence-button"
    >
      <CircleHelp style={{ width: "2rem", height: "2rem" }} />
    </Button>
  );
}
