import { IconButton, type IconButtonProps } from "@chakra-ui/react";
import { ChevronRight } from "lucide-react";

/** The round chevron that opens a row of the equipment and batch tables. */
export function OpenRowButton(props: Omit<IconButtonProps, "aria-label">) {
  return (
    <IconButton variant="outline" borderRadius="full" aria-label="Open" {...props}>
      <ChevronRight />
    </IconButton>
  );
}
