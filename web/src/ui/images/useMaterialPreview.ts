import type { MouseEvent } from "react";
import { materialLegendOf, materialPreviewImages, type PreviewMaterial } from "./previewImages";
import { useImagePreview } from "./useImagePreview";

/** A material's legend and the viewer over its images, opened by a preview button's press. */
export function useMaterialPreview(material: PreviewMaterial) {
  const { selectedItem, handlePreview, closePreview } = useImagePreview();
  const handlePreviewClick = (event?: MouseEvent) => {
    event?.stopPropagation();
    handlePreview(materialPreviewImages(material), 0);
  };
  return { materialLegend: materialLegendOf(material), selectedItem, closePreview, handlePreviewClick };
}
