import { IconButton, type IconButtonProps } from "@chakra-ui/react";
import { Eye } from "lucide-react";

/** The round white eye button that opens the image viewer. */
export function PreviewButton(props: Omit<IconButtonProps, "aria-label">) {
  return (
    <IconButton rounded="full" bg="white" color="gray.600" aria-label="Preview" data-testid="image-preview-button" {...props}>
      <Eye />
    </IconButton>
  );
}
