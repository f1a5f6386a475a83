import { useCallback, useState } from "react";
import { imageOrPlaceholder } from "../helpers/images";
import { previewSelection, type PreviewImage, type PreviewSelection } from "./previewImages";

/** Opens the image viewer on a list of images (empty ones dropped) and closes it. */
export function useImagePreview() {
  const [selectedItem, setSelectedItem] = useState<PreviewSelection>();
  const handlePreview = useCallback((images: (PreviewImage | null | undefined)[], index = 0) => {
    const selection = previewSelection(images, index, (photo) => imageOrPlaceholder(photo));
    if (selection) setSelectedItem(selection);
  }, []);
  const closePreview = useCallback(() => setSelectedItem(undefined), []);
  return { selectedItem, handlePreview, closePreview };
}
