import type { Item } from "../../../../api/fragments/materials";
import { imageOrPlaceholder } from "../../../../ui/helpers/images";
import { toItemView, type MaterialRecord } from "../../../../ui/helpers/materialViews";
import { ImageWithPreview } from "../../../../ui/images/ImageWithPreview";
import { DetailRow } from "../../../../ui/cards/DetailRow";
import { DetailCardFrame, isBlank, upper } from "./DetailCardFrame";

/** An item's details: photo with preview, status, and its data. */
export function ItemDetailsCard({ material, item }: { material?: MaterialRecord | null; item?: Partial<Item> | null }) {
  const shown = (item ?? toItemView(material)) as Partial<Item> | undefined;
  if (!shown) return null;
  return (
    <DetailCardFrame
      testId="item-details-card"
      status={shown.status}
      photo={
        <ImageWithPreview
          src={imageOrPlaceholder(shown.photo)}
          alt={shown.name ?? ""}
          w="full"
          h="full"
          objectFit="cover"
          previewItems={[{ name: shown.name ?? "", photo: shown.photo ?? undefined }]}
        />
      }
    >
      <DetailRow caption="label:name" lines={2}>
        {shown.name}
      </DetailRow>
      {shown.itemType ? <DetailRow caption="label:type">{upper(shown.itemType.name)}</DetailRow> : null}
      <DetailRow caption="label:supplier">{shown.supplier}</DetailRow>
      {shown.sterilizationType ? <DetailRow caption="label:sterilizationType">{upper(shown.sterilizationType.name)}</DetailRow> : null}
      <DetailRow caption="label:arsenalType">{upper(shown.arsenalType?.name)}</DetailRow>
      <DetailRow caption="label:doctor">{shown.doctor}</DetailRow>
      {shown.location ? <DetailRow caption="label:location">{shown.location.name}</DetailRow> : null}
      {!isBlank(shown.description) ? (
        <DetailRow caption="label:observation" lines={3} span={2}>
          {shown.description}
        </DetailRow>
      ) : null}
    </DetailCardFrame>
  );
}
