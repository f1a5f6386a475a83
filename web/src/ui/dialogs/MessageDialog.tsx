import type { ComponentType, ReactNode } from "react";
import { Trans } from "react-i18next";
import { keyExists } from "../../app/i18n/t";
import { TransText } from "../../app/i18n/TransText";
import { TitleBlock, type TitleBlockProps } from "../titles/TitleBlock";
import { FullScreenDialog, type FullScreenDialogProps } from "./FullScreenDialog";

export interface MessageDialogProps extends Omit<FullScreenDialogProps, "title"> {
  title?: ReactNode;
  message?: ReactNode;
  icon?: TitleBlockProps["icon"];
  animatedIcon?: ComponentType;
}

const TAGS = { bold: <b />, br: <br />, italic: <i /> };
const keepText = (text: string) => text;

/**
 * A text message is shown as a translation key with its <bold> and <br> tags; a text
 * that is no key shows whole (its tags still rendered, colons kept).
 */
export function MessageText({ message }: { message: ReactNode }) {
  if (typeof message !== "string") return <>{message}</>;
  if (keyExists(message)) return <TransText i18nKey={message} />;
  return <Trans t={keepText as never} i18nKey={message} components={TAGS} />;
}

/** A full-screen dialog whose body is a title block with a message. */
export function MessageDialog({ title, message, icon, animatedIcon: AnimatedIcon, children, contentProps, ...dialogProps }: MessageDialogProps) {
  return (
    <FullScreenDialog contentProps={{ pt: { base: 8, lg: 40, xl: 0 }, ...contentProps }} {...dialogProps}>
      <TitleBlock variant="default" title={title} icon={icon} animatedIcon={AnimatedIcon ? <AnimatedIcon /> : undefined}>
        {message !== undefined && message !== null && message !== "" ? <MessageText message={message} /> : null}
      </TitleBlock>
      {children}
    </FullScreenDialog>
  );
}
