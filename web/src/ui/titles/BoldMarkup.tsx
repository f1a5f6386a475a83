import { Fragment, type ReactNode } from "react";

const TAGS = /(<\/?b\s*>|<br\s*\/?>)/gi;

/**
 * Text from the back-end that may hold bold and line-break markup, turned into elements. Every
 * other tag stays visible text: nothing is ever assigned as HTML.
 */
export function boldMarkup(text: string | null | undefined): ReactNode[] {
  const nodes: ReactNode[] = [];
  let bold = false;
  (text ?? "").split(TAGS).forEach((part, index) => {
    const tag = part.toLowerCase().replace(/\s/g, "");
    if (tag === "<b>") bold = true;
    else if (tag === "</b>") bold = false;
    else if (tag === "<br>" || tag === "<br/>") nodes.push(<br key={index} />);
    else if (part) nodes.push(bold ? <b key={index}>{part}</b> : <Fragment key={index}>{part}</Fragment>);
  });
  return nodes;
}

export function BoldMarkup({ text }: { text?: string | null }) {
  return <>{boldMarkup(text)}</>;
}
