import { translateWithFallback } from "../../app/i18n/translate";
import { ErrorAnimation, SuccessAnimation } from "../animations/animatedIcons";
import { MessageDialog, type MessageDialogProps } from "./MessageDialog";

function lookUp(value: MessageDialogProps["title"], namespace: string, fallbackKey?: string) {
  if (value === undefined || value === null || typeof value === "string") return translateWithFallback(value as string | undefined, namespace, fallbackKey);
  return value;
}

/** A red message dialog; title and message are looked up first in the "error" namespace. */
export function ErrorDialog({ title, message, ...props }: MessageDialogProps) {
  return (
    <MessageDialog
      colorPalette="red"
      animatedIcon={ErrorAnimation}
      title={lookUp(title, "error", "title")}
      message={typeof message === "string" ? lookUp(message, "error") : message}
      {...props}
    />
  );
}

/** A green message dialog; title and message are looked up first in the "success" namespace. */
export function SuccessDialog({ title, message, ...props }: MessageDialogProps) {
  return (
    <MessageDialog
      colorPalette="green"
      animatedIcon={SuccessAnimation}
      title={lookUp(title, "success", "title")}
      message={typeof message === "string" ? lookUp(message, "success") : message}
      {...props}
    />
  );
}
