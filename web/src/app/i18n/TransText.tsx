import type { ReactElement } from "react";
import { Trans } from "react-i18next";

export interface TransTextProps {
  i18nKey: string;
  values?: Record<string, unknown>;
  components?: Record<string, ReactElement>;
}

const BASE_COMPONENTS: Record<string, ReactElement> = { bold: <b />, br: <br /> };

/** A translated text whose <bold> and <br> tags (and the caller's own) become elements. */
export function TransText({ i18nKey, values, components }: TransTextProps) {
  return <Trans i18nKey={i18nKey} values={values} components={{ ...BASE_COMPONENTS, ...components }} />;
}
